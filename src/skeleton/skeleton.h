#pragma once

#include "skeleton/part.h"

namespace tavimor {

// A whole animation: a flat list of parts in drawing order, which name their parents by tag. The cache and every
// sprite that shows it hold a reference. Look-ups give null or -1 for what is not there.
class CSkeletonKeyFrameData : public engine::Object, public Timeline {
public:
    using Part = CSpriteKeyFrameData;

    explicit CSkeletonKeyFrameData(std::string name) : Timeline(0), name_(std::move(name)) {}

    // Also the name of the skin that is loaded with the skeleton.
    const std::string& GetName() const { return name_; }

    const std::vector<engine::Ref<Part>>& GetParts() const { return parts_; }
    int GetSpriteKeyFrameDataNum() const { return CountOf(parts_); }
    Part* GetSpriteKeyFrameDataByIndex(int index) const;
    int GetSpriteKeyFrameDataIndexByTag(int tag) const;
    Part* GetSpriteKeyFrameDataByTag(int tag) const;
    Part* GetSpriteKeyFrameDataByName(std::string_view name) const;

    // The part that has the tag, or else a new last one. kNoTag asks for a fresh tag.
    Part& CreateSpriteKeyFrameData(int tag);
    void RemoveSpriteKeyFrameDataByIndex(int index);
    void RemoveSpriteKeyFrameDataByTag(int tag);
    void ChangeSpriteOrder(int oldIndex, int newIndex);
    void ChangeSpriteOrderByTag(int tag, int newIndex);

    // Works out the roots and each part's children. A part whose parent is missing is neither.
    void RefreshNodeTierInfo();
    const std::vector<int>& GetRootTags() const { return rootTags_; }

    void ReleaseKeyFrameRes();

private:
    std::string name_;
    std::vector<engine::Ref<Part>> parts_;
    std::vector<int> rootTags_;
};

}  // namespace tavimor
