/*
 * Exercises the node tree, the scheduler and the notification center on a stage whose frames the
 * tests advance by hand. Callbacks write into counters, strings or vectors, so both the order and
 * the number of calls are compared. Nodes live through a Ref in the test, through their parent, or
 * until the end of the frame in which they were created.
 */
#include <gmock/gmock.h>

#include "engine/scene/notification_center.h"
#include "engine/scene/scheduler.h"
#include "support/engine/stage.h"

namespace tavimor::engine {
namespace {

using testing::ElementsAre;

// The base class runs first and the count goes up before the hook, so a hook finds the node
// already entered or left and may change the tree.
struct Reactive : Node {
    std::function<void()> entered = [] {};
    std::function<void()> exited = [] {};
    int stageChanges = 0;

    void onEnter() override {
        Node::onEnter();
        ++stageChanges;
        entered();
    }
    void onExit() override {
        Node::onExit();
        ++stageChanges;
        exited();
    }
};

class SceneTest : public testing::Test, public test::Stage {
protected:
    Scheduler& scheduler = Director::shared().scheduler();
};

std::vector<int> tagsOf(const Node& parent) {
    std::vector<int> tags;
    for (const Ref<Node>& child : parent.getChildren()) tags.push_back(child->getTag());
    return tags;
}

TEST_F(SceneTest, AnAutoreleasedObjectLastsTheFrameUnlessHeld) {
    const WeakRef<Node> loose = create<Node>();
    const Ref<Node> held = create<Node>();
    EXPECT_NE(loose.get(), nullptr);
    step(0);
    // The end of the frame dropped the pool's reference: the weakly held node is dead, and the
    // other is left with the test's single reference.
    EXPECT_EQ(loose.get(), nullptr);
    EXPECT_EQ(held->referenceCount(), 1U);
}

TEST_F(SceneTest, ChildrenAreOrderedByZThenArrival) {
    int tag = 0;
    for (int z : {1, 0, -1, 0}) scene().addChild(create<Node>(), z, ++tag);
    EXPECT_THAT(tagsOf(scene()), ElementsAre(3, 2, 4, 1));
    // Tags follow arrival, so z values 1, 0, -1, 0 gave 3, 2, 4, 1. A node whose z changes goes
    // behind those already at its new z: tag 3 lands after 2 and 4.
    scene().getChildByTag(3)->setZOrder(0);
    EXPECT_THAT(tagsOf(scene()), ElementsAre(2, 4, 3, 1));
}

TEST_F(SceneTest, RefusesSecondParentsAndCycles) {
    const auto top = makeRef<Node>();
    const auto below = makeRef<Node>();
    top->addChild(below);
    // Refused as a cycle, and the next call because below already has a parent. Both leave the
    // tree as it was.
    below->addChild(top);
    scene().addChild(below);
    EXPECT_EQ(top->getParent(), nullptr);
    EXPECT_EQ(below->getParent(), top);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(SceneTest, TransformsNestThroughAnchorScaleAndClockwiseRotation) {
    const auto parent = add();
    parent->setPosition({100, 100});
    parent->setRotation(90);
    const auto child = makeRef<Node>();
    parent->addChild(child);
    child->setContentSize({20, 10});
    // The anchor is at (10, 5), so the corner (20, 10) is 10 and 5 away from it; doubled, that
    // puts it at (50 + 20, 0 + 10) in the parent.
    child->setAnchorPoint({0.5F, 0.5F});
    child->setPosition({50, 0});
    child->setScale(2);

    // The top right corner lies at (70, 10) in the parent, whose x axis points down.
    EXPECT_LT((child->convertToWorldSpace({20, 10}) - Point{110, 30}).length(), 1e-3);
    EXPECT_LT((child->convertToNodeSpace({110, 30}) - Point{20, 10}).length(), 1e-3);
    // The position shifts to make up for the new anchor, so the corner stays at (70, 10).
    child->setAnchorPointInPlace({0, 0});
    EXPECT_EQ(child->convertToParentSpace({20, 10}, parent), (Point{70, 10}));
    // A scale of zero has no inverse, so whatever point comes back must fall outside the node's
    // box.
    child->setScale(0);
    EXPECT_FALSE((Rect{{}, {20, 10}}.containsPoint(child->convertToNodeSpace({100, 100}))));
}

TEST_F(SceneTest, CallbacksMayChangeTheTreeWhileItEntersAndLeaves) {
    const auto group = makeRef<Node>();
    const auto first = makeRef<Reactive>();
    const auto removed = makeRef<Reactive>();
    const auto added = makeRef<Reactive>();
    group->addChild(first);
    group->addChild(removed);
    first->entered = [&] {
        removed->removeFromParent();
        group->addChild(added);
    };
    first->exited = [&] { group->removeFromParent(); };

    scene().addChild(group);
    group->removeFromParent();
    // One entry and one exit: the removal nested in exited causes no second exit. The child added
    // during the pass entered once, and the one removed before its turn never did.
    EXPECT_EQ(first->stageChanges, 2);
    EXPECT_EQ(added->stageChanges, 2);
    EXPECT_EQ(removed->stageChanges, 0);
    EXPECT_TRUE(scene().getChildren().empty());
}

TEST_F(SceneTest, UpdatesRunByPriorityOnScaledTime) {
    std::vector<float> calls;
    scheduler.scheduleUpdate(5, [&](float dt) { calls.push_back(dt); });
    scheduler.scheduleUpdate(-5, [&](float dt) { calls.push_back(-dt); });
    scheduler.setTimeScale(2);
    step(0.25F);
    Director::shared().stopAnimation();
    step(1);
    Director::shared().startAnimation();
    // The first frame after a restart counts as no time, however long it took, so both callbacks
    // get 0. The -5 callback comes first and negates its value to be told apart; -0 equals 0.
    step(60);
    EXPECT_THAT(calls, ElementsAre(-0.5F, 0.5F, 0, 0));
}

TEST_F(SceneTest, IntervalCallbacksRunOnlyOnTheStage) {
    std::vector<float> calls;
    const auto node = makeRef<Node>();
    node->schedule(
        "tick", [&](float dt) { calls.push_back(dt); }, 1);
    step(1);
    scene().addChild(node);
    step(0.75F, 3);
    // The interval of 1 is passed only at 1.5, and the callback gets the time that really went by.
    EXPECT_THAT(calls, ElementsAre(1.5F));
    // With false the schedule is kept but rests while the node is off the stage; the plain removal
    // further down clears it.
    node->removeFromParent(false);
    step(5);
    EXPECT_TRUE(node->isScheduled("tick"));
    scene().addChild(node);
    node->removeFromParent();
    EXPECT_FALSE(node->isScheduled("tick"));
    EXPECT_EQ(calls.size(), 1U);
}

TEST_F(SceneTest, ACallbackMayChangeTheScheduleAndDropItsOwnNode) {
    std::string calls;
    Node* doomed = add();
    doomed->schedule("a", [&](float) {
        // The scene was the node's owner, yet the node must outlast its own callback, which still
        // asks it whether it is running.
        doomed->removeFromParent();
        calls += doomed->isRunning() ? "?" : "a";
        scene().schedule("c", [&](float) { calls += "c"; });
    });
    doomed->schedule("b", [&](float) { calls += "b"; });
    step(0);
    // The removal also cancels b within the same pass, while c, scheduled during it, waits for the
    // next frame.
    EXPECT_EQ(calls, "a");
    step(0);
    EXPECT_EQ(calls, "ac");
}

TEST_F(SceneTest, NotificationsReachLivingObserversOfThatName) {
    NotificationCenter center;
    std::string heard;
    center.addObserver(&scene(), "rain", [&] { heard += "rain"; });
    center.addObserver(&scene(), "snow", [&] { heard += "snow"; });
    // The temporary Ref ends with this statement, so the node is dead before the notification is
    // posted.
    center.addObserver(makeRef<Node>(), "rain", [&] { heard += "dead"; });
    center.postNotification("rain");
    EXPECT_EQ(heard, "rain");
}

}  // namespace
}  // namespace tavimor::engine
