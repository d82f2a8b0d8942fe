/*
 * Keeps the parts of a skeleton in drawing order and finds them by linear search. Operations by
 * tag first turn the tag into an index, and the -1 of an unknown tag then fails the range check,
 * so they change nothing. Roots and child lists are derived from the parent tags and go stale when
 * parts or parents change, until RefreshNodeTierInfo runs again.
 */
#include "skeleton/skeleton.h"

#include "skeleton/reorder.h"

namespace tavimor {
namespace {

// Shared by all skeletons of a thread: the game reads them on one, and the packer on several.
thread_local int lastAutomaticTag = engine::kNoTag;

// Adding 1.0 computes in double, so the largest int does not overflow but stays the largest int.
int NextTag(int tag) { return SaturateTo(tag + 1.0); }

}  // namespace

CSpriteKeyFrameData* CSkeletonKeyFrameData::GetSpriteKeyFrameDataByIndex(int index) const {
    const engine::Ref<Part>* part = ElementAt(parts_, index);
    return part ? part->get() : nullptr;
}

int CSkeletonKeyFrameData::GetSpriteKeyFrameDataIndexByTag(int tag) const {
    for (int index = 0; index < CountOf(parts_); ++index) {
        if (parts_[index]->GetTag() == tag) return index;
    }
    return -1;
}

CSpriteKeyFrameData* CSkeletonKeyFrameData::GetSpriteKeyFrameDataByTag(int tag) const {
    return GetSpriteKeyFrameDataByIndex(GetSpriteKeyFrameDataIndexByTag(tag));
}

CSpriteKeyFrameData* CSkeletonKeyFrameData::GetSpriteKeyFrameDataByName(std::string_view name) const {
    // When several parts share a name, the first in drawing order wins.
    for (Part* part : parts_) {
        if (part->GetName() == name) return part;
    }
    return nullptr;
}

CSpriteKeyFrameData& CSkeletonKeyFrameData::CreateSpriteKeyFrameData(int tag) {
    if (Part* existing = GetSpriteKeyFrameDataByTag(tag)) return *existing;
    // The counter moves on for each new part, even one that brings its own tag.
    lastAutomaticTag = NextTag(lastAutomaticTag);
    if (tag == engine::kNoTag) {
        // Lifts the counter above the tags in this skeleton: a counter of 3 with tags 5 and 7
        // present gives 8.
        for (const Part* part : parts_) lastAutomaticTag = std::max(lastAutomaticTag, NextTag(part->GetTag()));
        tag = lastAutomaticTag;
    }
    // The reference is to the part itself, not to its place in the vector, so it survives later
    // growth of the list.
    return *parts_.emplace_back(engine::makeRef<Part>(tag));
}

void CSkeletonKeyFrameData::RemoveSpriteKeyFrameDataByIndex(int index) {
    if (ElementAt(parts_, index)) parts_.erase(parts_.begin() + index);
}

void CSkeletonKeyFrameData::RemoveSpriteKeyFrameDataByTag(int tag) {
    RemoveSpriteKeyFrameDataByIndex(GetSpriteKeyFrameDataIndexByTag(tag));
}

// The new index counts in the finished list: moving 0 to 2 in A, B, C gives B, C, A.
void CSkeletonKeyFrameData::ChangeSpriteOrder(int oldIndex, int newIndex) { MoveElement(parts_, oldIndex, newIndex); }

void CSkeletonKeyFrameData::ChangeSpriteOrderByTag(int tag, int newIndex) {
    ChangeSpriteOrder(GetSpriteKeyFrameDataIndexByTag(tag), newIndex);
}

void CSkeletonKeyFrameData::RefreshNodeTierInfo() {
    rootTags_.clear();
    // Needs a pass of its own: a child may stand before its parent, and clearing within the next
    // loop would drop children already added.
    for (Part* part : parts_) part->RemoveAllChildNodeTag();
    for (const Part* part : parts_) {
        if (part->GetParentTag() == engine::kNoTag) rootTags_.push_back(part->GetTag());
        if (Part* parent = GetSpriteKeyFrameDataByTag(part->GetParentTag())) parent->AddChildNodeTag(part->GetTag());
    }
}

void CSkeletonKeyFrameData::ReleaseKeyFrameRes() {
    for (Part* part : parts_) part->ReleaseAnimSpriteFrame();
}

}  // namespace tavimor
