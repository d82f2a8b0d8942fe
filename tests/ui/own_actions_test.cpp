/*
 * Runs the game's own actions on small widgets and checks their effect after exact amounts of
 * simulated time. Start runs a Lua chunk and then a step of zero, so that later steps count in
 * full for the timed actions. Most results are read back through Lua, where a destroyed object
 * answers a method call with no value; extra parentheses around such a call turn that into nil.
 */
#include "support/engine/skeleton_files.h"
#include "support/game/screen.h"
#include "ui/actions/flow.h"
#include "ui/actions/rolls.h"

namespace tavimor {
namespace {

using test::Call;
using test::ExpectCalls;
using test::RunChunk;
using test::Widget;

// The widgets become the Lua globals box and bar. box is a plain custom widget and bar a texture,
// so each also serves as the wrong target for actions that accept one kind of widget.
class OwnActions : public test::Screen {
protected:
    OwnActions() {
        AddFile("walker.sdp", std::string(test::kWalkerSkeleton));
        Show(Widget("UICustom", "box", {}) + Widget("UITexture", "bar", {{}, {40, 4}}, {{"Image", "red.png"}}));
    }

    // Also takes the first step, which starts the actions' clocks.
    static void Start(const std::string& chunk) {
        RunChunk(chunk);
        step(0);
    }
};

// The arguments are direction, distance, time, bound and base. Going left from 40 with bound 0,
// half of 100 reaches -10, which is 10 past the bound and becomes 300 - 10 = 290. Going right to
// 140 passes 100 by 40 and becomes -50 + 40 = -10. Direction 3.9 is cut to 3, direction 7 moves
// nothing, and a time of 0 covers the whole distance at once.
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
        // These steps take the clock to 2 s, past the end, and the roll must stay where it
        // finished.
        step(0.75F, 2);
        EXPECT_EQ(Call("box:getPosition()"), end) << arguments;
    }
}

// A script may compute a time that has gone negative: the action is then over at its first step, which shows its
// start, and a group gives it none of its time.
TEST_F(OwnActions, ANegativeDurationEndsAtTheFirstStep) {
    Show(Widget("UIText", "score", {{}, {100, 30}}), "scores");
    Start(R"(box:setPosition(40, 40)
             moved, grouped, held = Node:create(), Node:create(), Node:create()
             box:addChild(moved); box:addChild(grouped); bar:addChild(held, 0, 1)
             local function run(node, action) action:setTag(9); node:runAction(action) end
             run(box, CCRepeatRoll:create(3, 100, -1, 0, 300))
             run(score, CCTimeRolling:create(-1, 5, 1000))
             run(bar, CCRemoveChild:create(1, -1, -2))
             run(moved, MoveBy:create(-1, 8, 0))
             grouped:runAction(Sequence:create(MoveBy:create(-1, 8, 0), MoveBy:create(1, 0, 10))))");
    // A finished action leaves its node, so looking up tag 9 gives nil. held is taken out and
    // destroyed within that same first step.
    ExpectCalls({{"box:getActionByTag(9), score:getActionByTag(9), bar:getActionByTag(9), moved:getActionByTag(9)",
                  "nil nil nil nil"},
                 {"score:GetText(), (held:isRunning())", "5 nil"}});
    step(0.5F);
    // In the sequence the first move lands its whole 8 and uses no time, so after 0.5 s the second
    // has done half of its 10. The same move run alone stays at 0.
    ExpectCalls({{"box:getPosition()", "40 40"}, {"moved:getPosition()", "0 0"}, {"grouped:getPosition()", "8 5"}});
}

TEST_F(OwnActions, AnEndlessRollJumpsBackToItsBase) {
    // One second at 50 would carry the box from -99 to -149, past the bound of -100. It is put at
    // 600 exactly, where CCRepeatRoll would carry the overshoot of 49 along, and three more
    // seconds lead to 450.
    Start("box:setPosition(-99, 0); box:runAction(CCRepeatRollSim:create(0, 1, 50, -100, 600))");
    step(1);
    EXPECT_EQ(Call("box:getPositionX()"), "600");
    step(1, 3);
    EXPECT_EQ(Call("box:getPositionX()"), "450");
}

TEST_F(OwnActions, ARemovedChildLivesUntilItsReleaseTime) {
    // CCRemoveChild takes the child's tag, the time to take it out and the time to let go of it.
    Start(R"(held, dropped = Node:create(), Node:create()
             box:addChild(held, 0, 1); box:runAction(CCRemoveChild:create(1, 1, 3))
             box:addChild(dropped, 0, 2); box:runAction(CCRemoveChild:create(2, 2, 1)))");
    // A child that is out but alive answers isRunning with false, so its tag shows instead; a
    // destroyed one gives nil. The release time of dropped, 1, comes before its removal at 2, so
    // it dies as soon as it is removed.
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
    // The roll ends within this step and FadeIn starts in it, but from its own zero: the 0.5 s
    // left over is not passed on, so the opacity is 0. The nil adds nothing, and the duration is 1
    // + 1 = 2.
    step(1.5F);
    EXPECT_EQ(Call("box:getPositionX(), box:getOpacity(), box:getActionByTag(5):getDuration()"), "10 0 2");
    step(1);
    EXPECT_EQ(Call("box:getOpacity(), box:getActionByTag(5)"), "255 nil");
}

TEST_F(OwnActions, ASequenceTakesLateAndNestedActionsButNotItself) {
    // outer refuses itself and so holds just the move. inner is put on the box while empty and
    // gets outer before its first step, so it must not count as finished on being run.
    Start(R"(local outer, inner = CCSequenceEx:create(), CCSequenceEx:create()
             outer:addAction(outer)
             outer:addAction(MoveBy:create(1, 8, 0))
             box:runAction(inner)
             inner:addAction(outer))");
    step(1);
    EXPECT_EQ(Call("box:getPositionX()"), "8");
}

TEST_F(OwnActions, ASequenceThatContainsItselfDoesNotRecurse) {
    // Here the sequence is handed a wrapper around itself, so the loop is hidden one level down. A
    // case passes when adding, running and stopping the knot all return.
    for (const std::string wrap : {"Together:create", "Sequence:create", "RepeatForever:create", "Ease:sineIn"}) {
        Start("local knot = CCSequenceEx:create(); knot:addAction(" + wrap + "(knot)); box:runAction(knot)");
        step(1, 2);
        EXPECT_EQ(Call("box:stopAllActions()"), "") << wrap;
    }
}

TEST_F(OwnActions, ARepeaterRunsItsScriptEveryIntervalUntilThatStopsIt) {
    RunChunk(R"(runs = 0
        local script = CCExecuteScriptFunction:create('runs = runs + 1; if runs == 3 then box:stopAllActions() end')
        box:runAction(CCRepeatForeverEx:create(script, 0.625)))");
    std::string runs;
    for (int frame = 0; frame < 12; ++frame) {
        // There is no zero step before this, and the repeater counts its first 0.25 s. Runs fall
        // due at 0.625, 1.25 and 1.875 s and so happen in the frames ending at 0.75, 1.25 and 2 s;
        // time left over counts towards the next run. The third run stops the repeater from inside
        // its own script.
        step(0.25F);
        runs += Call("runs");
    }
    EXPECT_EQ(runs, "001122233333");
}

TEST_F(OwnActions, ARepeaterTakesAnotherActionWhileItRuns) {
    auto* first = engine::create<CCExecuteScriptFunction>("note'first'");
    CCRepeatForeverEx* repeater = CCRepeatForeverEx::create(first, 0.5F);
    SetGlobal("repeater", *repeater);
    Start("box:runAction(repeater)");
    step(0.5F);
    // Being given the action it already holds must not make the repeater lose it. After the null
    // below, the last two steps note nothing.
    repeater->setInstantAction(first);
    step(0.5F);
    repeater->setInstantAction(engine::create<CCExecuteScriptFunction>("note'second'"));
    step(0.5F);
    repeater->setInstantAction(nullptr);
    step(0.5F, 2);
    EXPECT_EQ(Notes(), "first first second");
}

TEST_F(OwnActions, ASequenceHandsOutTheActionsItHolds) {
    auto* sequence = engine::create<CCSequenceEx>();
    EXPECT_EQ(sequence->getAction(0), nullptr);
    auto* roll = engine::create<CCRepeatRoll>(RollDir::Up, 10.0F, 2.0F, 900.0F, 0.0F);
    auto* counter = engine::create<CCRepeatRoll>(RollDir::Down, 10.0F, 0.5F, -900.0F, 0.0F);
    sequence->addAction(*roll);
    sequence->addAction(*counter);
    EXPECT_EQ(sequence->getDuration(), 2.5F);
    // The table begins with the result for index -1, hence the index + 1 below. Indexes on either
    // side of the two held actions give null.
    const engine::IntervalAction* expected[] = {nullptr, roll, counter, nullptr};
    for (int index = -1; index <= 2; ++index) EXPECT_EQ(sequence->getAction(index), expected[index + 1]) << index;
}

TEST_F(OwnActions, AProgressTimerDrivesTexturesOnly) {
    // The arguments are time, start and end: one of two seconds from 1 towards 0.5 gives 0.75, and
    // the value stays at 0.5 once the time is up.
    Start("bar:runAction(CCUITextureProgressTimer:create(2, 1, 0.5))");
    step(1);
    EXPECT_EQ(Call("bar:GetProgress()"), "0.75");
    step(5);
    EXPECT_EQ(Call("bar:GetProgress()"), "0.5");

    Start("box:runAction(CCUITextureProgressTimer:create(1, 0, 1))");
    EXPECT_THAT(Boxes(), testing::ElementsAre(testing::StartsWith("Assert error")));
}

TEST_F(OwnActions, ACounterRollsWholeNumbersInTextsOnly) {
    Show(Widget("UIText", "score", {{}, {100, 30}}), "scores");
    Start("score:runAction(CCTimeRolling:create(3, 0, 1000))");
    // 1000 * 2 / 3 is 666.7, which is rounded to 667 and not cut to 666.
    step(2);
    EXPECT_EQ(Call("score:GetText()"), "667");
    step(5);
    EXPECT_EQ(Call("score:GetText()"), "1000");

    // The target is checked in the action's start and not in its creation, so a wrong widget shows
    // up only when the action is run.
    Start("bar:runAction(CCTimeRolling:create(1, 0, 1))");
    EXPECT_THAT(Boxes(), testing::ElementsAre(testing::HasSubstr("function:start")));
}

TEST_F(OwnActions, BadArgumentsRaiseOrDoNothing) {
    // Calling create with a dot instead of a colon shifts the arguments, so 3 arrives in the
    // class's place as Param 1. CCRemoveChild counts as an InstantAction although it takes times,
    // so a sequence refuses it and a repeater accepts it.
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
    // Of all the rows above, just the repeater made with nil raises a box.
    EXPECT_THAT(Boxes(), testing::ElementsAre(testing::HasSubstr("function:initWithAction")));
}

TEST_F(OwnActions, AWidgetBorrowsThePathOfASkeletonPart) {
    Start(R"(action = CSkeletonNodeAction:create('walker.sdp', 'body', true)
             action:setTargetInitData(100, 50, 2, 3)
             action:setTimes(2.7)
             action:setMaxDuration(60)
             box:runAction(action))");
    // One pass of the path takes 1 s, so 1.5 s is halfway through the second pass, 20 and 10 away
    // from the initial position of 100, 50. The y scale is the 3 given to setTargetInitData.
    step(1.5F);
    ExpectCalls({{"box:getScaleY(), box:getPosition()", "3 120 60"},
                 {"action:getActionTime(), CSkeletonKeyFrameData:GetAnimTotalTime('walker.sdp')", "1 1"}});
    // At 3.5 s the 2.7 passes asked for are over, and the box stands at its initial position.
    step(1, 2);
    ExpectCalls({{"box:getPosition()", "100 50"}});
}

}  // namespace
}  // namespace tavimor
