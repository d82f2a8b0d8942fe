/*
 * Plays a small skeleton on a test stage and checks where its parts stand, what is drawn, and when
 * actions and images end. The fixture writes the skeleton and three images to a temporary folder,
 * routes file reads there and loads the walker. Play starts the action, step moves time on, and
 * the checks read nodes, pixels or the current frame. The walker has four frames at four a second,
 * and its body stands at x = 10, 15, 20 and 25 in frames 0 to 3. Sprites share the skeleton cache,
 * so whether images are released depends on which sprites still use the skeleton.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/files.h"
#include "engine/system/files.h"
#include "skeleton/part_action.h"
#include "skeleton/skeleton_cache.h"
#include "skeleton/skeleton_sprite.h"
#include "support/engine/canvas.h"
#include "support/engine/skeleton_files.h"
#include "support/engine/stage.h"
#include "support/files.h"

namespace tavimor {
namespace {

using engine::Color3;
using engine::Point;

constexpr int kBody = 3;
constexpr int kHand = 7;

class SkeletonPlayback : public testing::Test, public test::Stage {
protected:
    SkeletonPlayback() {
        folder.Write("walker.sdp", test::kWalkerSkeleton);
        for (const auto& [name, letter] : {std::pair{"red.png", "R"}, {"green.png", "G"}, {"blue.png", "B"}}) {
            folder.Write(name, test::PngOf({letter}, 4));
        }
        // The hook must be in place before the walker is loaded, since its files are read through
        // it.
        engine::Files::shared().setHooks(
            {.read = [this](const std::string& name) { return ReadFile(folder.Path(name)); }});
        walker->InitWithSkeletonParts("walker.sdp");
    }

    engine::Sprite& Body() const { return *walker->GetChildNodeByTag(kBody); }
    bool IsAnimated(const engine::Node& node) const { return node.getActionByTag(CSkeletonNodeAction::kTag); }
    void Play(bool clean, int repeatLimit = -1) {
        walker->PlayAction(true, clean, repeatLimit);
        // The first step of an action only starts it and adds no time, so even 99 seconds leave
        // the walker at frame 0.
        step(99);
    }

    test::TempDir folder;
    engine::Ref<CSkeletonSprite> walker = add<CSkeletonSprite>();
};

TEST_F(SkeletonPlayback, PartsMoveWithTheirParentsAndDrawInFileOrder) {
    constexpr Color3 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};
    test::Canvas canvas(40, 20);
    Play(false);
    canvas.Draw(scene());
    EXPECT_EQ(canvas.At(13, 13), kRed);
    EXPECT_EQ(canvas.At(15, 15), kBlue);

    step(0.5F);
    canvas.Draw(scene());
    // The green body covers x 20 to 23 and y 10 to 13, and its blue child x 22 to 25 and y 12 to
    // 15. They share 2 by 2 pixels, where the body is drawn on top, so 16 - 4 = 12 blue ones show.
    EXPECT_EQ(canvas.Count(kGreen, {{20, 10}, {4, 4}}), 16);
    EXPECT_EQ(canvas.Count(kBlue, {{22, 12}, {4, 4}}), 12);

    // Hiding a part does not hide its children: the hand now shows its full 16 pixels.
    Body().setVisible(false);
    canvas.Draw(scene());
    EXPECT_EQ(canvas.Count(kGreen), 0);
    EXPECT_EQ(canvas.Count(kBlue), 16);
}

// The file has one skin, so a part that changes to another has no images to change to, and keeps the one it shows.
TEST_F(SkeletonPlayback, AChangedSkinIsKeptEvenForAPartThatIsMissing) {
    constexpr Color3 kRed{255, 0, 0}, kGreen{0, 255, 0};
    test::Canvas canvas(40, 20);
    Play(false);
    walker->ChangeSkin(kBody, "winter");
    walker->ChangeSkin(99, "summer");
    EXPECT_EQ(walker->GetSkinName(kBody), "winter");
    EXPECT_EQ(walker->GetSkinName(99), "summer");

    step(0.5F);
    canvas.Draw(scene());
    EXPECT_EQ(canvas.Count(kGreen), 0);
    EXPECT_EQ(canvas.Count(kRed, {{20, 10}, {4, 4}}), 16);
}

TEST_F(SkeletonPlayback, PausesResumesAndRestarts) {
    Play(false);
    step(0.25F);
    // Time does not count during the pause at frame 1. Loading a skeleton of the same name does
    // not restart it, so the next 0.25 seconds reach frame 2.
    walker->PlayAction(false, false);
    step(0.25F);
    walker->InitWithSkeletonParts("elsewhere/walker.sdp");
    walker->PlayAction(true, false);
    step(0.25F);
    EXPECT_EQ(walker->GetCurrActionFrame(), 2);

    step(5, 3);
    EXPECT_EQ(walker->GetCurrActionFrame(), 4) << "holds the last frame for ever";
    walker->SetCurrActionFrame(-6);
    EXPECT_EQ(Body().getPosition().x, 10);
    walker->SetCurrActionFrame(3);
    // Stopping by hand with clean removes the action but keeps pose and image, unlike a run that
    // finishes clean.
    walker->PlayAction(false, true);
    EXPECT_FALSE(IsAnimated(Body()));
    EXPECT_EQ(Body().getPosition().x, 25);
    EXPECT_NE(Body().getFrame(), nullptr);

    // Off the stage, playing leaves no action on the parts.
    walker->removeFromParent();
    Play(false);
    EXPECT_FALSE(IsAnimated(Body()));
}

TEST_F(SkeletonPlayback, FinishesCleanOneFrameAfterItsLastLoop) {
    walker->SetActionLoop(true);
    Play(true, 2);
    // Three steps of 0.75 seconds make 9 frames: two loops of 4 and 1 more. The end takes effect
    // in the following step, even one of no length.
    step(0.75F, 3);
    EXPECT_EQ(walker->GetCurrActionFrame(), 1);
    EXPECT_NE(Body().getFrame(), nullptr);
    step(0);
    EXPECT_FALSE(IsAnimated(Body()));
    EXPECT_EQ(Body().getFrame(), nullptr);
}

TEST_F(SkeletonPlayback, AVeryLongFrameWrapsOnlySoOften) {
    walker->SetActionLoop(true);
    Play(false);
    // 1000.5 seconds are 4002 frames, which would wrap to frame 2. The wraps in one step are
    // limited, so the last frame is held instead.
    step(1000.5F);
    EXPECT_EQ(walker->GetCurrActionFrame(), 4);
}

TEST_F(SkeletonPlayback, APartLendsItsMotionToAnotherNodeForALimitedTime) {
    const auto node = add();
    node->setContentSize({10, 10});
    node->setAnchorPoint({0.5F, 0});
    auto* action = CSkeletonNodeAction::create("walker.sdp", "body", true);
    action->SetTargetInitData({.position = {100, 50}, .scaleX = 2});
    action->SetMaxDuration(1.5F);
    node->runAction(action);
    step(0.25F, 2);
    // The second step brings frame 1, where the body is at (15, 10). The node's anchor takes off
    // half its width at double scale, 0.5 * 10 * 2 = 10; its y anchor is 0, so y is 50 + 10.
    EXPECT_EQ(node->getPosition(), (Point{100 - 10 + 15, 60}));
    EXPECT_EQ(node->getScaleX(), 2);
    // The time played reaches 0.25 + 1.25 = 1.5, the limit, which ends even a looping action and
    // puts the node back to its initial pose.
    step(1.25F, 2);
    EXPECT_FALSE(IsAnimated(*node));
    EXPECT_EQ(node->getPosition(), (Point{100, 50}));
}

TEST_F(SkeletonPlayback, AnActionOutlivesItsTargetHarmlessly) {
    const engine::Ref<CSkeletonNodeAction> action = CSkeletonNodeAction::create("walker.sdp", "body", false);
    action->SetTargetInitData({});
    // The node is a temporary with no other owner, so the steps below run without a target.
    action->start(engine::makeRef<engine::Node>());
    action->step(1);
    action->SetCurrFrame(NAN);
    EXPECT_EQ(action->GetCurrFrame(), 0);
    // A part name that the skeleton lacks gives an action that is done at once.
    EXPECT_TRUE(CSkeletonNodeAction::create("walker.sdp", "tail", false)->isDone());
}

TEST_F(SkeletonPlayback, ImagesAreReleasedOnlyOnceNothingShowsTheSkeleton) {
    CSkeletonDataCache& cache = *CSkeletonDataCache::sharedSkeletonDataCache();
    // The reference stays usable throughout, because clearing releases the image but leaves the
    // key and its skeleton in the cache.
    const CKeyFrameAnimation& key =
        *cache.GetSkeletonData("walker")->GetParts()[0]->GetKeyFrameAnimationByFrame("walker", 0);
    cache.ClearUnusedRes();
    EXPECT_TRUE(key.spriteFrame);
    walker->InitWithSkeletonParts("");
    EXPECT_EQ(walker->GetChildNodeNum(), 0);
    cache.ClearUnusedRes();
    EXPECT_FALSE(key.spriteFrame);
    walker->InitWithSkeletonParts("walker.sdp");
    EXPECT_TRUE(key.spriteFrame);
}

TEST_F(SkeletonPlayback, ASpriteMadeWithItsSkeletonKeepsTheImagesAndShowsNoParts) {
    CSkeletonDataCache& cache = *CSkeletonDataCache::sharedSkeletonDataCache();
    CSkeletonKeyFrameData& skeleton = *cache.GetSkeletonData("walker");
    const CKeyFrameAnimation& key = *skeleton.GetParts()[0]->GetKeyFrameAnimationByFrame("walker", 0);
    const auto holder = engine::makeRef<CSkeletonSprite>(skeleton);
    // The sprite already has this skeleton, so loading it by name builds no nodes, yet the sprite
    // still counts as a user of the images.
    holder->InitWithSkeletonParts("walker.sdp");
    EXPECT_EQ(holder->GetChildNodeNum(), 0);

    walker->InitWithSkeletonParts("");
    cache.ClearUnusedRes();
    EXPECT_TRUE(key.spriteFrame);
    holder->InitWithSkeletonParts("");
    cache.ClearUnusedRes();
    EXPECT_FALSE(key.spriteFrame);
}

TEST_F(SkeletonPlayback, ASkeletonTakenFromTheCacheLivesOnInTheSpritesThatShowIt) {
    CSkeletonDataCache& cache = *CSkeletonDataCache::sharedSkeletonDataCache();
    Play(false);
    cache.RemoveSketetonData("walker");
    EXPECT_EQ(cache.GetSkeletonData("walker"), nullptr);
    // The walker keeps the skeleton alive itself, so it still plays after the removal. The next
    // sprite to ask for the name loads the file again.
    walker->SetCurrActionFrame(3);
    EXPECT_EQ(Body().getPosition().x, 25);

    add<CSkeletonSprite>()->InitWithSkeletonParts("walker.sdp");
    ASSERT_NE(cache.GetSkeletonData("walker"), nullptr);
    EXPECT_FALSE(cache.GetSkeletonData("walker")->GetParts().empty());
}

TEST_F(SkeletonPlayback, CyclesAndMissingParentsHangUnderTheSkeleton) {
    // With 1 under 2, putting 2 under 1 would close a ring, so 2 goes under the walker. So do 3,
    // its own parent, and 4, whose parent 9 does not exist.
    folder.Write("knot.sdp", R"(<SkeletonTree><NodeTier Tag="1" ParentTag="2"/><NodeTier Tag="2" ParentTag="1"/>
        <NodeTier Tag="3" ParentTag="3"/><NodeTier Tag="4" ParentTag="9"/></SkeletonTree>)");
    walker->InitWithSkeletonParts("knot.sdp");
    EXPECT_EQ(walker->GetChildNodeByTag(1)->getParent(), walker->GetChildNodeByTag(2));
    for (const int tag : {2, 3, 4}) EXPECT_EQ(walker->GetChildNodeByTag(tag)->getParent(), walker.get());

    walker->Init();
    walker->CreateChildNodeBySpriteKeyFrameData(1, engine::kNoTag);
    EXPECT_EQ(walker->GetChildNodeNum(), 2);
}

TEST_F(SkeletonPlayback, ADeletedPartsChildrenPlayOn) {
    Play(false);
    walker->DeleteSpriteNode(kBody);
    step(0.25F);
    // The hand moves up to the walker and keeps its action, so the walker still reports frame 1
    // after 0.25 seconds.
    EXPECT_EQ(walker->GetChildNodeByTag(kHand)->getParent(), walker.get());
    EXPECT_EQ(walker->GetChildNodeNum(), 1);
    EXPECT_EQ(walker->GetCurrActionFrame(), 1);
}

}  // namespace
}  // namespace tavimor
