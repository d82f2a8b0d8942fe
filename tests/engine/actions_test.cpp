/*
 * Runs actions on a node of a test stage and checks the node after time steps given by hand, so no
 * real clock matters. Most tests start through run(), which uses up the first step, and later
 * steps then count as elapsed time. The last test attaches its actions directly, because both must
 * be in place before time moves.
 */
#include <gtest/gtest.h>

#include "engine/actions/action_manager.h"
#include "engine/actions/composites.h"
#include "engine/actions/tweens.h"
#include "support/engine/stage.h"

namespace tavimor::engine {
namespace {

class ActionsTest : public testing::Test, public test::Stage {
protected:
    // Also takes the first step, which starts the action's clock.
    void run(Action* action) {
        node->runAction(action);
        step(99);
    }
    size_t running() const { return Director::shared().actions().countActions(node); }

    Ref<Node> node = add();
};

TEST_F(ActionsTest, ALongFrameBringsEveryMemberOfASequenceToItsEnd) {
    int calls = 0;
    run(create<Sequence>(ActionList{
        create<SkewTo>(1, 15, 0), create<Call>([&] { ++calls; }), create<SkewBy>(1, -50, 0),
        create<Together>(ActionList{create<MoveBy>(2, Point{100, 0}), create<FadeOut>(1), create<ScaleTo>(4, 3)})}));
    // The sequence lasts 1 + 0 + 1 + 4 seconds. At 2.5 the skew is 15 - 50 = -35, and the group is
    // half a second in: the move has reached 100 * 0.5 / 2 = 25 and the fade half of 255, cut to
    // 127.
    step(2.5F);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(node->getSkewX(), -35);
    EXPECT_FLOAT_EQ(node->getPosition().x, 25);
    EXPECT_EQ(node->getOpacity(), 127);
    step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), (Point{100, 0}));
    EXPECT_EQ(node->getScale(), 3);
    EXPECT_EQ(running(), 0U);
}

TEST_F(ActionsTest, EasesBendTheTimeAndEndExactly) {
    // At half time the curves give 1 - cos(45°), sin(45°) and 2^-5, here multiplied by the
    // distance of 1000.
    const std::pair<Ease::Curve, float> halfway[] = {
        {Ease::sineIn, 292.893F}, {Ease::sineOut, 707.107F}, {Ease::exponentialIn, 31.25F}};
    for (const auto& [curve, x] : halfway) {
        node->setPosition({});
        run(create<Ease>(curve, create<MoveBy>(2, Point{1000, 0})));
        step(1);
        EXPECT_NEAR(node->getPosition().x, x, 0.01);
        step(1);
        EXPECT_EQ(node->getPosition().x, 1000);
    }
}

TEST_F(ActionsTest, ARepeatedBlinkKeepsItsRhythmAndRestoresVisibility) {
    run(create<RepeatForever>(create<Blink>(1, 1)));
    std::string seen;
    for (int frame = 0; frame < 6; ++frame) {
        step(0.375F);
        seen += node->isVisible() ? '#' : '.';
    }
    EXPECT_EQ(seen, ".#..#.");
    // The last frame left the node hidden, so it is the stop that brings it back.
    node->stopAllActions();
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ActionsWaitOffTheStageAndStopByTag) {
    auto* move = create<MoveBy>(4, Point{4, 0});
    move->setTag(7);
    run(move);
    // The move covers 1 per second. A second copy would double that, and the second spent off the
    // stage does not count, which leaves 2.
    node->runAction(move);  // already running
    step(1);
    node->removeFromParent(false);
    step(1);
    scene().addChild(node);
    step(1);
    node->stopActionByTag(7);
    step(1);
    EXPECT_EQ(node->getPosition().x, 2);
}

TEST_F(ActionsTest, ACallMayDestroyItsTargetInMidSequence) {
    const WeakRef<Node> watched = node.get();
    int later = 0;
    // The exchange empties the fixture's reference first, while its temporary keeps the node alive
    // until removeFromParent returns.
    node->runAction(create<Sequence>(ActionList{create<Call>([&] { std::exchange(node, nullptr)->removeFromParent(); }),
                                                create<Call>([&] { ++later; })}));
    node->runAction(create<Call>([&] { ++later; }));
    step(1, 2);
    EXPECT_EQ(watched.get(), nullptr);
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace tavimor::engine
