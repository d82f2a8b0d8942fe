/*
 * Keeps the skeleton's file name apart from the sprite, so that a later reload or a saved layout
 * can still use it after the sprite was emptied.
 */
#include "ui/widgets/skeleton.h"

namespace tavimor {

void CUISkeleton::SetSkeletonWithFile(std::string file, bool loadNow) {
    file_ = std::move(file);
    if (loadNow) sprite_->InitWithSkeletonParts(file_);
}

void CUISkeleton::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_Skeleton>()) SetSkeletonWithFile(record->skeletonFile, loadNow);
    CUINode::InitNode(loadNow);
}

void CUISkeleton::ReCreateRes() {
    // Without a stored file the sprite stays as it is.
    if (!file_.empty()) sprite_->InitWithSkeletonParts(file_);
}

void CUISkeleton::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_Skeleton*>(&record)) own->skeletonFile = file_;
}

}  // namespace tavimor
