/*
 * Runs Lua chunks against engine objects through the script bindings and compares, as text, what
 * expressions return or raise. The fixture opens the engine types and gives scripts a Stage whose
 * root call returns the test's scene, so C++ and Lua work on the same tree. Globals set by
 * RunChunk are read by the ExpectCalls after it, and the rows of a table build on the ones above
 * them.
 */
#include <gtest/gtest.h>

#include "engine/input/menu.h"
#include "engine/lua/engine_types.h"
#include "engine/lua/object_class.h"
#include "engine/render/particle_system.h"
#include "engine/render/progress_timer.h"
#include "support/engine/lua_calls.h"
#include "support/engine/stage.h"

namespace tavimor::engine {
namespace {

using test::ExpectCalls;
using test::RunChunk;

class LuaObjectsTest : public testing::Test, public test::Stage {
protected:
    LuaObjectsTest() {
        openEngineTypes();
        ScriptClass("Stage", "Stage").def("root", "-> root", [this]() -> Node* { return &scene(); });
    }
};

TEST_F(LuaObjectsTest, AnObjectIsOneValueOfItsMostDerivedClass) {
    add<Menu>()->setTag(3);
    // The collection between the two lookups would lose the note if it lived in a value that no
    // script variable holds any more.
    RunChunk("Stage:root():getChildByTag(3).note = 'kept'; collectgarbage(); menu = Stage:root():getChildByTag(3)");
    ExpectCalls({
        {"tolua.type(menu), menu.note", "Layer kept"},
        {"rawequal(menu:getParent(), Stage:root())", "true"},
        {"rawequal(tolua.cast(menu, 'Node'), menu), tolua.cast(menu, 'Action')", "true nil"},
        {"menu:getChildByTag(1)", "nil"},
    });
}

TEST_F(LuaObjectsTest, DrawnKindsAnswerTheirOwnMethods) {
    scene().addChild(create<ProgressTimer>(nullptr), 0, 1);
    scene().addChild(ParticleSystem::createSnow(), 0, 2);
    RunChunk(R"(bar, snow = Stage:root():getChildByTag(1), Stage:root():getChildByTag(2)
                bar:setPercentage(140)
                snow:stopSystem())");
    // 140 was clamped to 100, and setPercentage is nil on the snow because it belongs to the
    // progress timer alone.
    ExpectCalls({{"bar:getPercentage(), snow:isActive(), snow.setPercentage", "100 false nil"}});
}

TEST_F(LuaObjectsTest, ADeadObjectCountsAsNil) {
    RunChunk("dead, kept = Node:create(), Node:create(); kept:retain(); dead:release(); dead:setTag(4)");
    // The end of the frame lets go of autoreleased objects; kept lives on through its retain until
    // the release further down.
    step(0);
    ExpectCalls({
        {"dead:getTag()", ""},
        {"Stage:root():addChild(dead)", ""},
        {"Stage:root():runAction(dead)", ""},
        {"Stage:root():getChildrenCount(), tolua.cast(dead, 'Node')", "0 nil"},
        {"kept:getTag()", "-1"},
        {"kept:release()", ""},
        {"kept:getTag()", ""},
    });
}

TEST_F(LuaObjectsTest, ValuesOfTheWrongKindRaiseTheArgumentError) {
    // The object itself is Param 1, so the first argument after a colon is Param 2. A nil is let
    // through where a wrong kind raises: in the last row it is Param 3, and the 5 after it is
    // blamed.
    ExpectCalls({
        {"Node.getTag(Delay:create(1))", "ToLua Error 'Node::getTag' Param 1 is not Node."},
        {"Node:getTag()", "ToLua Error 'Node::getTag' Param 1 is not Node."},
        {"Node.getTag(nil)", ""},
        {"Stage:root():addChild()", "ToLua Error 'Node::addChild' Param 2 is not Node."},
        {"Stage:root():addChild(io.stdout)", "ToLua Error 'Node::addChild' Param 2 is not Node."},
        {"Sequence:create(Delay:create(1), nil, 5)", "ToLua Error 'Sequence::create' Param 4 is not Action."},
    });
}

TEST_F(LuaObjectsTest, AMethodPreparesItsObjectOnlyAfterTheTests) {
    // The preparation sets the tag to 9, so a tag still at 1 after the two refused calls proves
    // that it did not run for them.
    lua::ObjectClass<Menu> menu("Menu", "CHolder", "Layer", [](Object& self) { static_cast<Menu&>(self).setTag(9); });
    menu.method<&Node::setZOrder>("Raise", "zOrder");
    add<Menu>()->setTag(1);
    RunChunk("menu = Stage:root():getChildByTag(1)");
    ExpectCalls({
        {"Menu.Raise(Stage:root(), 1)", "ToLua Error 'CHolder::Raise' Param 1 is not Menu."},
        {"menu:Raise()", "ToLua Error 'CHolder::Raise' Param 2 is not Number."},
        {"menu:getTag()", "1"},
        {"menu:Raise(2)", ""},
        {"menu:getTag(), menu:getZOrder()", "9 2"},
    });
}

TEST_F(LuaObjectsTest, AScriptAnimatesANode) {
    RunChunk(R"(
        node = Node:create()
        Stage:root():addChild(node, 1, 5)
        node:setPosition(10, 20)
        node:runAction(Sequence:create(Ease:sineOut(MoveBy:create(1, 5, -5)),
                                       Together:create(ScaleTo:create(2, 3), FadeOut:create(1)))))");
    step(1, 3);
    // Three steps of a second move the actions on by two, as the first only starts them. The move
    // is over at (10 + 5, 20 - 5), the fade has reached 0, and the scale is halfway from 1 to 3.
    ExpectCalls({{"node:getTag(), node:getScaleY(), node:getOpacity(), node:getPosition()", "5 2 0 15 15"}});
}

}  // namespace
}  // namespace tavimor::engine
