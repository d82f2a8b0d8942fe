/*
 * Tests the actions that Lua can run on widgets, and the skeleton and effect widgets themselves,
 * in a window loaded from a layout file. The fixture writes layout, images, skeleton and effect to
 * a temporary folder, points the engine's file reading at it, opens the Lua bindings and publishes
 * the widgets as globals. A test then starts something from Lua, moves time on with step, and
 * compares either the text that a Lua expression yields or pixels of the drawn scene.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/lua/engine_types.h"
#include "engine/lua/object_class.h"
#include "engine/scene/script_runner.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "support/engine/canvas.h"
#include "support/engine/lua_calls.h"
#include "support/engine/skeleton_files.h"
#include "support/engine/stage.h"
#include "support/files.h"
#include "ui/interface_manager.h"
#include "ui/lua/action_bindings.h"
#include "ui/lua/widget_bindings.h"

namespace tavimor {
namespace {

using test::Call;
using test::ExpectCalls;
using test::RunChunk;

constexpr engine::Color3 kRed{255, 0, 0};
constexpr engine::Color3 kGreen{0, 255, 0};
constexpr engine::Color3 kBlue{0, 0, 255};

// The node names must match the list in the fixture's Lua loop, which turns them into globals.
constexpr std::string_view kLayout = R"(<UIWindow PlatformSize="w:480 h:320">
    <UINode Type="UICustom" Name="box"/>
    <UINode Type="UISkeleton" Name="hero"><Property Name="SkeletonFile" Value="walker.sdp"/></UINode>
    <UINode Type="UIEffect" Name="sparks"><Property Name="EffectFile" Value="sparks.plist"/></UINode>
</UIWindow>)";

constexpr std::string_view kSparks = R"(<?xml version="1.0"?><plist><dict>
    <key>textureFileName</key><string>red.png</string>
    <key>maxParticles</key><real>4</real><key>particleLifespan</key><real>1</real>
</dict></plist>)";

// A window on the stage whose widgets are Lua globals of their names.
class AnimatedWindow : public testing::Test, public test::Stage {
protected:
    // The order matters: the files and the read hook must be there before the layout loads, and
    // the bindings must be open before a chunk can name a widget.
    AnimatedWindow() {
        folder.Write("show.xml", kLayout);
        folder.Write("sparks.plist", kSparks);
        folder.Write("walker.sdp", test::kWalkerSkeleton);
        folder.Write("nobody.sdp", "<SkeletonTree/>");
        for (const auto& [name, letter] : {std::pair{"red.png", "R"}, {"green.png", "G"}, {"blue.png", "B"}}) {
            folder.Write(name, test::PngOf({letter}, 4));
        }
        engine::Files::shared().setHooks(
            {.read = [this](const std::string& name) { return ReadFile(folder.Path(name)); }});
        engine::setScriptRunner(RunChunk);
        engine::openEngineTypes();
        OpenActionBindings();
        ToLua_UI_Open();

        window = CUIInterfaceManager::sharedManager()->LoadUIInterface("show.xml");
        scene().addChild(window);
        // A small Lua class of the test's own hands the window to Lua, since the loop below needs
        // it to look up the widgets.
        ScriptClass("Test", "Test").def("Window", [this] { return window; });
        RunChunk(R"(for _, name in ipairs{'box', 'hero', 'sparks'} do
                        _G[name] = Test:Window():GetUINodeByName(name)
                    end)");
    }

    // Also takes the first step, which starts the actions' clocks.
    static void Start(const std::string& chunk) {
        RunChunk(chunk);
        step(0);
    }

    void Reenter() {
        window->removeFromParent();
        scene().addChild(window);
    }

    static std::vector<engine::MessageBox> Boxes() { return engine::MessageBoxes::shared().takeHistory(); }

    test::TempDir folder;
    CUIInterface* window = nullptr;
};

using OwnActions = AnimatedWindow;

// The arguments are direction, distance, duration, bound and base. Past the bound, the overshoot
// is carried over to the base: from x = 40, half of 100 to the left gives -10, which is 10 beyond
// the bound 0, so the box stands at 300 - 10 = 290. At the end, 40 - 100 = -60 becomes 240.
// Direction 3.9 acts as 3, the unknown direction 7 moves nothing, and a duration of 0 covers the
// whole distance at once.
TEST_F(OwnActions, ARollWrapsAtItsBoundInEveryDirection) {
    const struct {
        const char* arguments;
        const char* halfway;
        const char* end;
    } cases[] = {
        {"0, 100, 1, 0, 300", "290 40", "240 40"},  {"1, 100, 1, 100, -50", "90 40", "-10 40"},
        {"2, 100, 1, 100, -50", "40 90", "40 -10"}, {"3.9, 100, 1, 0, 300", "40 290", "40 240"},
        {"7, 100, 1, 0, 300", "40 40", "40 40"},    {"1, 100, 0, 900, 0", "140 40", "140 40"},
    };
    for (const auto& [arguments, halfway, end] : cases) {
        Start(std::string("box:setPosition(40, 40); box:runAction(CCRepeatRoll:create(") + arguments + "))");
        step(0.5F);
        EXPECT_EQ(Call("box:getPosition()"), halfway) << arguments;
        // This runs to 2 seconds, twice the duration, so the box must also stay where the roll
        // ended.
        step(0.75F, 2);
        EXPECT_EQ(Call("box:getPosition()"), end) << arguments;
    }
}

// Unlike the roll above, this one drops the overshoot: -99 - 50 = -149 is past the bound -100, and
// the box lands on 600 itself, not on 551. Three more steps of 50 bring it to 450.
TEST_F(OwnActions, AnEndlessRollJumpsBackToItsBase) {
    Start("box:setPosition(-99, 0); box:runAction(CCRepeatRollSim:create(0, 1, 50, -100, 600))");
    step(1);
    EXPECT_EQ(Call("box:getPositionX()"), "600");
    step(1, 3);
    EXPECT_EQ(Call("box:getPositionX()"), "450");
}

// The third argument is the release time. The first child leaves the box after 1 second but still
// answers with its tag until second 3. The second leaves at second 2, when its release time of 1
// has passed, so it is gone at once. A call on a released object yields nil.
TEST_F(OwnActions, ARemovedChildLivesUntilItsReleaseTime) {
    Start(R"(held, dropped = Node:create(), Node:create()
             box:addChild(held, 0, 1); box:runAction(CCRemoveChild:create(1, 1, 3))
             box:addChild(dropped, 0, 2); box:runAction(CCRemoveChild:create(2, 2, 1)))");
    const char* states = "held:isRunning() or (held:getTag()), (dropped:isRunning())";
    step(1);
    EXPECT_EQ(Call(states), "1 true");
    step(1);
    EXPECT_EQ(Call(states), "1 nil");
    step(1);
    EXPECT_EQ(Call(states), "nil nil");
}

TEST_F(OwnActions, ASequenceStartsTheNextActionInTheFrameThatEndsTheLast) {
    Start(R"(local sequence = CCSequenceEx:create()
             sequence:addAction(CCRepeatRoll:create(1, 10, 1, 900, 0))
             sequence:addAction(nil)
             sequence:addAction(FadeIn:create(1))
             sequence:setTag(5)
             box:runAction(sequence))");
    // The roll ends at 1 second within this 1.5-second frame. The fade starts in the same frame
    // but is not credited with the remaining 0.5 seconds, so the opacity is 0. The nil action adds
    // nothing to the duration of 1 + 1 = 2.
    step(1.5F);
    EXPECT_EQ(Call("box:getPositionX(), box:getOpacity(), box:getActionByTag(5):getDuration()"), "10 0 2");
    step(1);
    EXPECT_EQ(Call("box:getOpacity(), box:getActionByTag(5)"), "255 nil");
}

// Adding a sequence to itself must be ignored, or it would never end. The inner one is already
// running, still empty, when it receives the outer one.
TEST_F(OwnActions, ASequenceTakesLateAndNestedActionsButNotItself) {
    Start(R"(local outer, inner = CCSequenceEx:create(), CCSequenceEx:create()
             outer:addAction(outer)
             outer:addAction(MoveBy:create(1, 8, 0))
             box:runAction(inner)
             inner:addAction(outer))");
    step(1);
    EXPECT_EQ(Call("box:getPositionX()"), "8");
}

TEST_F(OwnActions, ARepeaterRunsItsScriptEveryIntervalUntilThatStopsIt) {
    RunChunk(R"(runs = 0
        local script = CCExecuteScriptFunction:create('runs = runs + 1; if runs == 3 then box:stopAllActions() end')
        box:runAction(CCRepeatForeverEx:create(script, 0.625)))");
    // One digit per frame of 0.25 seconds. Runs fall due at 0.625, 1.25 and 1.875 seconds and so
    // happen in frames 3, 5 and 8; time left over from one interval counts towards the next. These
    // fractions are exact in binary, so the second run falls precisely on frame 5. The third run
    // stops the action from within its own script.
    std::string runs;
    for (int frame = 0; frame < 12; ++frame) {
        step(0.25F);
        runs += Call("runs");
    }
    EXPECT_EQ(runs, "001122233333");
}

TEST_F(OwnActions, BadArgumentsRaiseOrDoNothing) {
    // A call with a dot passes its first argument as self, which is why Param 1 fails there; with
    // a colon, self is Param 1 and the arguments count from 2. A child removal is an instant
    // action, so a repeater takes it and a sequence does not.
    ExpectCalls({
        {"CCRepeatRoll.create(3, 100, 1, 0, 300)",
         "ToLua Error 'CLua_RepeatRoll::create' Param 1 is not CCRepeatRoll."},
        {"CSkeletonNodeAction:create('a', 'b')", "ToLua Error 'CLua_SkeletonNodeAction::create' Param 4 is not Bool."},
        {"CCSequenceEx:create():addAction(CCRemoveChild:create(1, 1, 1))",
         "ToLua Error 'CLua_SequenceEx::addAction' Param 2 is not IntervalAction."},
        {"CCRepeatForeverEx:create(Delay:create(1), 1)",
         "ToLua Error 'CLua_CCRepeatForeverEx::create' Param 2 is not InstantAction."},
        {"tolua.type(CCRepeatForeverEx:create(CCRemoveChild:create(1, 1, 1), 1))", "CCRepeatForeverEx"},
        {"CCExecuteScriptFunction:create(nil)", ""},
        {"CSkeletonNodeAction.setTimes(nil, 1)", ""},
        {"CSkeletonKeyFrameData:GetAnimTotalTime('walker.png')", "0"},
        {"CCRepeatForeverEx:create(nil, 1)", "nil"},
    });
    // Of all these calls, exactly one leaves a message box.
    EXPECT_THAT(Boxes(), testing::ElementsAre(
                             testing::Field(&engine::MessageBox::text, testing::HasSubstr("function:initWithAction"))));
}

TEST_F(OwnActions, AWidgetBorrowsThePathOfASkeletonPart) {
    Start(R"(action = CSkeletonNodeAction:create('walker.sdp', 'body', true)
             action:setTargetInitData(100, 50, 2, 3)
             action:setTimes(2.7)
             action:setMaxDuration(60)
             box:runAction(action))");
    // Half way through the second round, the path is added to the start position 100, 50. The
    // action's time is the skeleton's 1 second, not the maximum of 60.
    step(1.5F);
    ExpectCalls({{"box:getScaleY(), box:getPosition()", "3 120 60"},
                 {"action:getActionTime(), CSkeletonKeyFrameData:GetAnimTotalTime('walker.sdp')", "1 1"}});
    // At 3.5 seconds the rounds are over and the box is back at its start position.
    step(1, 2);
    ExpectCalls({{"box:getPosition()", "100 50"}});
}

class SkeletonWidget : public AnimatedWindow {
protected:
    // The colour at the lower left corner of the body when it is at that frame.
    engine::Color3 BodyAt(int frame) {
        // Draws afresh on each call, so that a check sees the present state. Frame 2, for example,
        // is read at x = 10 + 5 * 2 = 20.
        canvas.Draw(scene());
        return canvas.At(10 + 5 * frame, 10);
    }

    test::Canvas canvas{40, 20};
};

TEST_F(SkeletonWidget, PlaysPausesAndResetsFromLua) {
    Start("hero:SetActionLoop(true); hero:PlayAction(false)");
    step(1.5F);
    EXPECT_EQ(BodyAt(2), kGreen);
    // Frame 1.9 shows as frame 1, and the paused widget stays there while time goes on.
    RunChunk("hero:StopAction(false); hero:SetCurrActionFrame(1.9)");
    step(0.5F);
    EXPECT_EQ(BodyAt(1), kRed);

    RunChunk("hero:ResetAction(); CSkeletonKeyFrameData:SetKeyFrameAnim('walker.sdp', 'body', 3, 'blue.png')");
    EXPECT_EQ(BodyAt(0), kRed);
    // After the reset the widget no longer loops: 1.5 seconds run past the 1-second animation and
    // leave the body on frame 4.
    step(1.5F);
    EXPECT_EQ(BodyAt(4), kBlue);
    Start("hero:StopAction(); hero:PlayAction(true)");
    EXPECT_EQ(BodyAt(0), kRed);
    step(1, 2);
    EXPECT_NE(BodyAt(4), kBlue);
    EXPECT_EQ(Call("hero.setZOrder(box, 1)"), "ToLua Error 'CLuaUI_Skeleton::setZOrder' Param 1 is not CUISkeleton.");
}

TEST_F(SkeletonWidget, ShowsItsOwnFileAgainAfterLeavingTheStage) {
    // The other skeleton has no body to draw. It lasts until the widget leaves the stage; on
    // return the file from the layout is shown.
    Start("hero:InitWithFile('nobody.sdp'); hero:PlayAction(false)");
    EXPECT_NE(BodyAt(0), kRed);
    Reenter();
    Start("hero:PlayAction(false)");
    EXPECT_EQ(BodyAt(0), kRed);
}

using EffectWidget = AnimatedWindow;

TEST_F(EffectWidget, EmitsOnlyOnceResetAndSurvivesABadFile) {
    RunChunk(
        "function Particles() local system = sparks:getChildByTag(-129); return system and system:getParticleCount() "
        "end");
    step(0.25F, 2);
    EXPECT_EQ(Call("Particles()"), "0");
    RunChunk("sparks:ResetSystem(); sparks:SetEffectByFile('sparks.plist')");
    step(0.25F, 2);
    RunChunk("sparks:StopSystem()");
    // Two steps at 4 particles a second gave 2. Stopping ends the supply, but the particles
    // already out live on within their 1 second.
    step(0.25F);
    EXPECT_EQ(Call("Particles()"), "2");

    Start("sparks:SetEffectByFile('missing.plist'); sparks:ResetSystem(); sparks:StopSystem()");
    // With no system left after the failed load, reset and stop must do nothing rather than fail.
    EXPECT_EQ(Call("Particles()"), "nil");
    Reenter();
    step(0.25F, 2);
    EXPECT_EQ(Call("Particles()"), "0");
}

}  // namespace
}  // namespace tavimor
