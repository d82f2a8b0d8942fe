#include "core/script_system.h"

#include <lua.hpp>

#include "engine/lua/lua_engine.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

TEST(ScriptSystem, OnlyScriptsWithAnExpectedDigestAreChecked) {
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    scripts.expectedDigests["login"] = "900150983CD24FB0D6963F7D28E17F72";
    EXPECT_TRUE(scripts.CheckLuaMD5("login", "abc"));
    EXPECT_FALSE(scripts.CheckLuaMD5("login", "abd"));
    EXPECT_TRUE(scripts.CheckLuaMD5("shop", "abd"));
}

class Scripts : public GameTest {
protected:
    static int StackHeight() { return lua_gettop(engine::LuaEngine::shared().state()); }

    // A value that only a full collection finds, with the automatic collector held until then.
    static void LeaveGarbage() {
        RunChunk(R"(collectgarbage('stop') collected = false
                    getmetatable(newproxy(true)).__gc = function() collected = true end)");
    }

    CScriptSystem& scripts = *CScriptSystem::SharedManager();
};

TEST_F(Scripts, AFunctionIsCalledWithItsArgumentTextAsItStands) {
    RunChunk("function f(...) calls = (calls or '') .. select('#', ...) .. table.concat({...}, ',') .. ';' end");
    const int height = StackHeight();
    EXPECT_TRUE(scripts.DoFunction("f"));
    EXPECT_TRUE(scripts.DoFunction("f", "'a\\'b', 2 + 3, nil"));
    EXPECT_EQ(Call("calls"), "0;3a'b,5;");

    EXPECT_FALSE(scripts.DoFunction("missing", "1"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: [string \"missing(1);\"]:1: attempt to call global 'missing' "
                                         "(a nil value)"));
    EXPECT_EQ(StackHeight(), height);
}

TEST_F(Scripts, AFaultyTextShowsOneErrorAndKeepsWhatRanBeforeIt) {
    const int height = StackHeight();
    EXPECT_FALSE(scripts.DoString("compiled = true )"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: [string \"compiled = true )\"]:1: unexpected symbol near ')'"));
    EXPECT_EQ(Call("compiled"), "nil");

    EXPECT_FALSE(scripts.DoString("before = 1 error('stop', 0) after = 1"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: stop"));
    EXPECT_EQ(Call("before, after"), "1 nil");
    EXPECT_EQ(StackHeight(), height);

    EXPECT_TRUE(scripts.DoString("after = 2"));
    EXPECT_EQ(Call("after"), "2");
}

TEST_F(Scripts, GarbageIsCollectedEveryTenSecondsFromTheLastCollection) {
    scripts.CollectMemory();
    LeaveGarbage();
    for (int frame = 1; frame < 20; ++frame) scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "false");
    scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "true") << "on the twentieth half second";

    // Any collection, such as a window's removal, starts the count afresh.
    LeaveGarbage();
    scripts.Update(9.5F);
    scripts.CollectMemory();
    EXPECT_EQ(Call("collected"), "true");
    LeaveGarbage();
    scripts.Update(9.5F);
    EXPECT_EQ(Call("collected"), "false");
    scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "true");
}

}  // namespace
}  // namespace tavimor::test
