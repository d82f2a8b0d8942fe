/*
 * Saves skeletons as XML and loads them again through the cache and its serializer, checking
 * names, exact text, failures and lenient parsing. Load writes a file into a temporary folder and
 * hands its path to the cache, which keeps the skeleton under the name taken from that path. Tests
 * then inspect the skeleton through the returned pointer.
 */
#include <gmock/gmock.h>

#include "skeleton/skeleton_cache.h"
#include "skeleton/skeleton_file.h"
#include "support/engine/skeleton_files.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace tavimor {
namespace {

class SkeletonFile : public testing::Test {
protected:
    CSkeletonKeyFrameData* Load(std::string_view name, std::string_view content) {
        return cache.LoadSkeletonParts(folder.Write(name, content));
    }

    test::TempDir folder;
    CSkeletonDataCache cache;
};

TEST_F(SkeletonFile, IsNamedByItsFileName) {
    // The name runs from the last slash of either kind up to a lower-case ".sdp". If the file name
    // has none, the result is empty, even when a folder has it.
    for (const auto& [path, name] : {std::pair{"ui/skeleton/hero01.sdp", "hero01"},
                                     {"a\\b/c.sdp", "c"},
                                     {"x.sdp.bak", "x"},
                                     {"hero.SDP", ""},
                                     {"a.sdp/hero", ""}}) {
        EXPECT_EQ(CSkeletonDataSerializerImpl::GetNameFromPath(path), name);
    }
    // A path without a name is not loaded. The name alone is the key, so the second walker returns
    // the first one, and its TotalFrame of 9 has no effect.
    EXPECT_EQ(Load("walker.xml", test::kWalkerSkeleton), nullptr);
    const CSkeletonKeyFrameData* first = Load("a/walker.sdp", test::kWalkerSkeleton);
    EXPECT_EQ(Load("b/walker.sdp", "<SkeletonAction TotalFrame='9'/>"), first);
    EXPECT_EQ(first->GetMaxFrame(), 4U);
}

TEST_F(SkeletonFile, IsWrittenAndReadBackExactly) {
    const std::string expected = R"(<?xml version="1.0" encoding="UTF-8"?>
<SkeletonParts version="1.0">
  <SkeletonTree version="1.0">
    <NodeName Tag="7" Name="手"/>
    <NodeName Tag="3" Name=""/>
    <NodeTier Tag="7" ParentTag="3"/>
    <NodeTier Tag="3" ParentTag="-1"/>
  </SkeletonTree>
  <SkeletonAction version="1.0" TotalFrame="48" Rate="24">
    <NodeData Tag="7" AnchorX="0.500000" AnchorY="1.000000">
      <FrameData Frame="5" PosX="1.000000" PosY="-2.250000" ScaleX="4.000000" ScaleY="5.000000" SkewX="6.000000" )"
                                 R"(SkewY="7.000000" Rot="3.000000" Color="r=8; g=9; b=10" Opacity="11" Visible="0"/>
    </NodeData>
    <NodeData Tag="3" AnchorX="0.000000" AnchorY="0.000000"/>
  </SkeletonAction>
  <SkeletonSkin version="1.0">
    <KeyFrameAnim Tag="7">
      <FrameData Frame="2" Name="hand.png"/>
    </KeyFrameAnim>
    <KeyFrameAnim Tag="3"/>
  </SkeletonSkin>
</SkeletonParts>
)";
    CSkeletonKeyFrameData& skeleton = cache.CreateSkeletonData("built");
    skeleton.SetMaxFrame(48);
    skeleton.SetFrameRate(24);
    CSpriteKeyFrameData& hand = skeleton.CreateSpriteKeyFrameData(7);
    // Parts are written in order of creation, 7 before 3, not by tag. One without a parent gets
    // ParentTag -1.
    skeleton.CreateSpriteKeyFrameData(3);
    // These two bytes are not UTF-8; the file is expected to hold the name converted to UTF-8.
    hand.SetName("\xCA\xD6");
    hand.SetParentTag(3);
    hand.SetAnchorPos({0.5F, 1});
    // The 3 after the position is the rotation, followed by the scales and skews, whereas the file
    // writes Rot after the skews.
    hand.GetKeyFrameData().CreateKeyFrame(5).pose = {{1, -2.25F}, 3, 4, 5, 6, 7, {8, 9, 10}, 11, false};
    hand.CreateKeyFrameAnimationArray("built").CreateKeyFrame(2).textureName = "art/hand.png";
    ASSERT_TRUE(cache.SaveSkeletonParts("built", folder.Path("whole.sdp")));
    EXPECT_EQ(folder.Read("whole.sdp"), expected);

    // By way of the three single blocks, merged into one skeleton.
    cache.LoadSkeletonParts(folder.Path("whole.sdp"));
    CSkeletonKeyFrameData& merged = cache.CreateSkeletonData("merged");
    // The tree goes first because node data for a tag without a part is dropped. Each round reads
    // the block back before the next one overwrites the same file.
    for (const auto save : {&CSkeletonDataCache::SaveSkeletonTree, &CSkeletonDataCache::SaveSkeletonAction,
                            &CSkeletonDataCache::SaveSkeletonSkin}) {
        ASSERT_TRUE((cache.*save)("whole", folder.Path("block")));
        ASSERT_TRUE(CSkeletonDataSerializerImpl::ReadSkeletonParts(merged, folder.Path("block"), "merged"));
    }
    ASSERT_TRUE(cache.SaveSkeletonParts("merged", folder.Path("again.sdp")));
    EXPECT_EQ(folder.Read("again.sdp"), expected);
}

TEST_F(SkeletonFile, AFailedSaveSaysSo) {
    const test::LogCapture log;
    cache.CreateSkeletonData("empty");
    // A plain file stands where the path needs a folder, so the target cannot be created.
    EXPECT_FALSE(cache.SaveSkeletonParts("empty", folder.Write("file", "") + "/below.sdp"));
    EXPECT_FALSE(cache.SaveSkeletonParts("unknown", folder.Path("unknown.sdp")));
}

TEST_F(SkeletonFile, OddValuesAreReadLeniently) {
    const CSkeletonKeyFrameData* skeleton = Load("odd.sdp", R"(<SkeletonAction TotalFrame="-4" Rate="-30">
        <NodeName Tag="1"/>
        <NodeData Tag="2"><FrameData Frame="9"/></NodeData>
        <NodeData Tag="1">
          <FrameData Frame="-3" PosX="5" Visible="0"/>
          <FrameData Frame="0" PosY=" 2x" Color="r=10; g=276" Opacity="300" Opacity="7" Visible=""/>
        </NodeData>
        <FrameData Frame="8"/>
      </SkeletonAction>)");
    // A negative total becomes 0 and a negative rate becomes 1. The data for tag 2 makes no part,
    // as only tag 1 was named.
    EXPECT_EQ(skeleton->GetMaxFrame(), 0U);
    EXPECT_EQ(skeleton->GetFrameRate(), 1);
    ASSERT_EQ(skeleton->GetSpriteKeyFrameDataNum(), 1);
    CSpriteKeyFrameData& part = *skeleton->GetParts()[0];
    EXPECT_EQ(part.GetKeyFrameData().Count(), 1);
    // Nothing of the entry at -3 is left, not even its PosX. The text " 2x" reads as 2, absent
    // numbers as 0, 276 as 276 - 256 = 20 and 300 as 300 - 256 = 44. The first of two equal
    // attributes counts, and an empty Visible means hidden.
    EXPECT_EQ(part.GetPose(0), (Pose{{0, 2}, 0, 0, 0, 0, 0, {10, 20, 0}, 44, false}));
}

TEST_F(SkeletonFile, AMalformedOneLogsItsNameAndLineAndKeepsWhatCameBefore) {
    const test::LogCapture log;
    const CSkeletonKeyFrameData* skeleton = Load("broken.sdp", "<SkeletonTree>\n<NodeName Tag='1'/>\n</Wrong>");
    // The wrong closing tag stands on the third line, and the part made before it stays. Without
    // an action block the length is 0 seconds.
    EXPECT_THAT(log.Text(), testing::HasSubstr("broken.sdp:3:"));
    EXPECT_EQ(skeleton->GetSpriteKeyFrameDataNum(), 1);
    EXPECT_EQ(skeleton->GetSeconds(), 0);
}

}  // namespace
}  // namespace tavimor
