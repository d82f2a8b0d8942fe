/*
 * Checks the skeleton's data model without files or a scene: tracks of keys, blended poses, skins,
 * and the order and nesting of parts. A track keeps its keys sorted by frame, a part computes its
 * pose from such a track, and the skeleton tells its parts apart by tag.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "skeleton/skeleton.h"

namespace tavimor {
namespace {

using testing::ElementsAre;

std::vector<uint32_t> FramesOf(SkinKeys& keys) {
    std::vector<uint32_t> frames;
    for (const CKeyFrameAnimation& key : keys) frames.push_back(key.GetFrame());
    return frames;
}

TEST(KeyTrack, KeepsOneKeyToAFrameInFrameOrder) {
    SkinKeys keys;
    EXPECT_EQ(keys.GetKeyFrameInForce(0), nullptr);
    for (const uint32_t frame : {10, 3, 8}) keys.CreateKeyFrame(frame).textureName = std::to_string(frame);
    // Asking for a frame that already has a key returns that key with its contents, while
    // inserting a second one is refused.
    EXPECT_EQ(keys.CreateKeyFrame(8).textureName, "8");
    EXPECT_FALSE(keys.InsertKeyFrame(CKeyFrameAnimation(3)));
    EXPECT_THAT(FramesOf(keys), ElementsAre(3, 8, 10));
    // The key in force is the last one at or before the frame, so 7 still gets key 3. Ahead of the
    // first key, at 0, the first one is used.
    for (const auto& [frame, name] : {std::pair{0, "3"}, {7, "3"}, {8, "8"}, {99, "10"}}) {
        EXPECT_EQ(keys.GetKeyFrameInForce(frame)->textureName, name);
    }

    // A move fails if the new frame is taken or the old one has no key. Moving 3 to 9 sorts the
    // key behind 8 and keeps its texture name.
    EXPECT_FALSE(keys.ChangeKeyFrame(3, 8));
    EXPECT_FALSE(keys.ChangeKeyFrame(4, 5));
    EXPECT_TRUE(keys.ChangeKeyFrame(3, 9));
    EXPECT_TRUE(keys.RemoveKeyFrame(10));
    EXPECT_THAT(FramesOf(keys), ElementsAre(8, 9));
    EXPECT_EQ(keys.GetKeyFrame(9)->textureName, "3");
}

TEST(SkeletonPart, BlendsBetweenKeysAndHoldsBeyondThem) {
    CSpriteKeyFrameData part(1);
    EXPECT_FALSE(part.GetPose(0));
    const Pose first{.position = {0, 8}, .color = {0, 100, 255}};
    const Pose last{{10, 4}, 90, 3, 5, 20, 40, {255, 100, 0}, 0, false};
    part.GetKeyFrameData().CreateKeyFrame(12).pose = last;
    part.GetKeyFrameData().CreateKeyFrame(2).pose = first;

    // Frame 7 lies halfway between 2 and 12. The scale goes from its default 1 to 3 and gives 2;
    // opacity goes from 255 to 0 and gives 127.5, cut to 127. Visibility is not blended but taken
    // from the earlier key.
    EXPECT_EQ(part.GetPose(7), (Pose{{5, 6}, 45, 2, 3, 10, 20, {127, 100, 127}, 127, true}));
    // NaN counts as lying before the first key.
    for (const float position : {-1.0F, 1.5F, 2.0F, NAN}) EXPECT_EQ(part.GetPose(position), first);
    for (const float position : {12.0F, 1e20F}) EXPECT_EQ(part.GetPose(position), last);
}

TEST(SkeletonPart, FindsASkinsKeyByItsExactFrame) {
    CSpriteKeyFrameData part(1);
    for (const uint32_t frame : {3, 8}) part.CreateKeyFrameAnimationArray("hero").CreateKeyFrame(frame);
    EXPECT_EQ(part.GetKeyFrameAnimationByFrame("hero", 8)->GetFrame(), 8U);
    // Frame 7 finds nothing here, although key 3 would be in force there.
    for (const uint32_t between : {0, 7, 9}) EXPECT_EQ(part.GetKeyFrameAnimationByFrame("hero", between), nullptr);
    EXPECT_EQ(part.GetKeyFrameAnimationByFrame("villain", 3), nullptr);
}

TEST(Skeleton, TagsOrdersAndNestsItsParts) {
    CSkeletonKeyFrameData skeleton("hero");
    skeleton.CreateSpriteKeyFrameData(4).SetParentTag(12);
    CSpriteKeyFrameData& root = skeleton.CreateSpriteKeyFrameData(12);
    // No part has tag 99, so this one is neither a root nor a child of 12.
    skeleton.CreateSpriteKeyFrameData(5).SetParentTag(99);
    EXPECT_EQ(&skeleton.CreateSpriteKeyFrameData(12), &root);
    const int fresh = skeleton.CreateSpriteKeyFrameData(engine::kNoTag).GetTag();
    EXPECT_GE(fresh, 13);

    skeleton.ChangeSpriteOrderByTag(fresh, 0);
    skeleton.ChangeSpriteOrder(1, 4);
    skeleton.RefreshNodeTierInfo();
    EXPECT_THAT(skeleton.GetRootTags(), ElementsAre(fresh, 12));
    EXPECT_THAT(root.GetChildNodeTagList(), ElementsAre(4));
    skeleton.RemoveSpriteKeyFrameDataByTag(4);
    EXPECT_EQ(skeleton.GetSpriteKeyFrameDataIndexByTag(12), 1);
}

}  // namespace
}  // namespace tavimor
