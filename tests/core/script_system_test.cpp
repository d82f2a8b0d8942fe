/*
 * Lua text is run through the shared script system, and its effects are read back from Lua
 * globals, the message boxes and the height of the Lua stack. Scripts run in the engine's one Lua
 * state, so an equal stack height before and after shows that neither success nor failure leaves
 * values behind. Errors do not leave DoString or DoFunction; they return false and show one box.
 * The last test drives the timed garbage collection by passing frame times to Update.
 */
#include "core/script_system.h"

#include <lua.hpp>

#include "engine/lua/lua_engine.h"
#include "engine/system/message_box.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

TEST(ScriptSystem, OnlyScriptsWithAnExpectedDigestAreChecked) {
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    // This is the published MD5 of "abc" in upper-case hex. "shop" has no entry, so any content
    // passes for it.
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
        // Lua 5.1 runs __gc for userdata but not for plain tables, hence the newproxy. Nothing
        // refers to it afterwards, so the flag turns true at the next full collection.
        RunChunk(R"(collectgarbage('stop') collected = false
                    getmetatable(newproxy(true)).__gc = function() collected = true end)");
    }

    CScriptSystem& scripts = *CScriptSystem::SharedManager();
};

TEST_F(Scripts, AFunctionIsCalledWithItsArgumentTextAsItStands) {
    // Each call adds its argument count and the joined arguments to one string, so the number of
    // calls shows too.
    RunChunk("function f(...) calls = (calls or '') .. select('#', ...) .. table.concat({...}, ',') .. ';' end");
    const int height = StackHeight();
    EXPECT_TRUE(scripts.DoFunction("f"));
    // The argument text is compiled as Lua, so the escaped quote and the sum are evaluated. The
    // trailing nil counts as a third argument but adds nothing to the joined text, which gives
    // "3a'b,5;".
    EXPECT_TRUE(scripts.DoFunction("f", "'a\\'b', 2 + 3, nil"));
    EXPECT_EQ(Call("calls"), "0;3a'b,5;");

    EXPECT_FALSE(scripts.DoFunction("missing", "1"));
    // The chunk name in the message shows how the call is made: the function's name and the
    // argument text are put together as "missing(1);" and run.
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: [string \"missing(1);\"]:1: attempt to call global 'missing' "
                                         "(a nil value)"));
    EXPECT_EQ(StackHeight(), height);
}

TEST_F(Scripts, AFaultyTextShowsOneErrorAndKeepsWhatRanBeforeIt) {
    const int height = StackHeight();
    EXPECT_FALSE(scripts.DoString("compiled = true )"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: [string \"compiled = true )\"]:1: unexpected symbol near ')'"));
    // A text that does not compile runs no part of itself, so the assignment before the stray
    // bracket had no effect.
    EXPECT_EQ(Call("compiled"), "nil");

    // Here the text compiles, and what ran before the error stays in force. Level 0 tells Lua to
    // add no position to the message.
    EXPECT_FALSE(scripts.DoString("before = 1 error('stop', 0) after = 1"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: stop"));
    EXPECT_EQ(Call("before, after"), "1 nil");
    EXPECT_EQ(StackHeight(), height);

    EXPECT_TRUE(scripts.DoString("after = 2"));
    EXPECT_EQ(Call("after"), "2");
}

// The box keeps the error's text. Where that names no position, as when a library function raises, the box notes
// where the innermost Lua code stood, as SOURCE:LINE:, for whoever watches the game.
TEST_F(Scripts, AnErrorThatNamesNoPositionNotesTheLineOfTheLuaCodeThatRaisedIt) {
    // The position is left empty when the text already starts with one, as "Main.lua:7:" does. "a:
    // 1: said" only resembles one, because of the space before the number, so the position is
    // still noted. A chunk of several lines is named by its first line and dots.
    const struct {
        const char* chunk;
        const char* text;
        const char* position;
    } kCases[] = {
        {"Global:GetUserInfo({})", "ToLua Error 'CGlobalScriptFuntion::GetUserInfo' Param 2 is not String.",
         "[string \"Global:GetUserInfo({})\"]:1:"},
        {"local t = {}\n\nerror(t)", "(error object is not a string)", "[string \"local t = {}...\"]:3:"},
        {"error('stop', 0)", "stop", "[string \"error('stop', 0)\"]:1:"},
        {"error('a: 1: said', 0)", "a: 1: said", "[string \"error('a: 1: said', 0)\"]:1:"},
        {"error('Main.lua:7: said', 0)", "Main.lua:7: said", ""},
        {"t = {a = {}} t[\"a\"]:f()",
         "[string \"t = {a = {}} t[\"a\"]:f()\"]:1: attempt to call method 'f' (a nil value)", ""},
        {"compiled = true )", "[string \"compiled = true )\"]:1: unexpected symbol near ')'", ""},
    };
    const int height = StackHeight();
    for (const auto& [chunk, text, position] : kCases) {
        SCOPED_TRACE(chunk);
        EXPECT_FALSE(scripts.DoString(chunk));
        const std::vector<engine::MessageBox> boxes = engine::MessageBoxes::shared().takeHistory();
        // The boxes are indexed below, so a wrong count ends the test here.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, "Lua Error");
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].position, position);
    }
    EXPECT_EQ(StackHeight(), height);
}

TEST_F(Scripts, GarbageIsCollectedEveryTenSecondsFromTheLastCollection) {
    // This sets the start of the ten seconds, whatever time earlier scripts have used up.
    scripts.CollectMemory();
    LeaveGarbage();
    // Nineteen steps of 0.5 make 9.5 seconds, just short of the limit. The value 0.5 is exact in
    // binary, so the sum reaches 10 precisely on the next step.
    for (int frame = 1; frame < 20; ++frame) scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "false");
    scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "true") << "on the twentieth half second";

    // Any collection, such as a window's removal, starts the count afresh.
    LeaveGarbage();
    scripts.Update(9.5F);
    scripts.CollectMemory();
    EXPECT_EQ(Call("collected"), "true");
    // LeaveGarbage also sets the flag back to false. The 9.5 seconds before the manual collection
    // must not count: with them the total here would be 19.
    LeaveGarbage();
    scripts.Update(9.5F);
    EXPECT_EQ(Call("collected"), "false");
    scripts.Update(0.5F);
    EXPECT_EQ(Call("collected"), "true");
}

}  // namespace
}  // namespace tavimor::test
