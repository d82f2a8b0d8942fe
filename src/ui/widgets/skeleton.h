#pragma once

#include "skeleton/skeleton_sprite.h"
#include "ui/widget.h"

namespace tavimor {

// Shows a skeleton animation at its own size. The window frees it whenever it leaves the stage, and the stored file
// comes back on the next entry, even if a script has loaded another into the sprite meanwhile.
class CUISkeleton : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::Skeleton; }

    CSkeletonSprite& GetSkeleton() const { return *sprite_; }
    const std::string& GetSkeletonFile() const { return file_; }
    void SetSkeletonWithFile(std::string file, bool loadNow);

    void CreateNode() override { SetUINode(sprite_); }
    void InitNode(bool loadNow) override;
    void FreeRes() override { sprite_->InitWithSkeletonParts(""); }
    void ReCreateRes() override;
    void CopyNodeData(CUIBaseData& record) const override;

private:
    engine::Ref<CSkeletonSprite> sprite_ = engine::makeRef<CSkeletonSprite>();
    std::string file_;
};

}  // namespace tavimor
