#pragma once

#include <optional>

#include "ui/widget.h"
#include "ui/widgets/widget_image.h"

namespace tavimor {

enum class EnumProgressBarType : int32_t {
    // Half of the visible width comes from each end of the image, so that a bar keeps both its caps.
    BothEnds,
    LeftPart,
};

// An image stretched over the widget, which can also serve as a progress bar.
class CUITexture : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::Texture; }

    const std::string& GetTextureName() const { return image_.GetName(); }
    // A new image comes untinted, opaque and unflipped.
    void SetTextrue(std::string_view name, bool loadNow);
    // For an image in the writable folder.
    void SetTextrueEx(std::string_view name);

    bool GetFlipX() const { return flipX_; }
    bool GetFlipY() const { return flipY_; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    // Measures the image as it is shown now: set it before any progress, and again after the image has changed.
    void SetProgressType(EnumProgressBarType type);
    // Ignored outside 0 to 1.
    void SetProgress(float progress);
    float GetProgress() const { return progress_; }

    // Draws the whole texture into a world rectangle, for one frame.
    void SetDrawRect(const engine::Rect& rect) { extraDraw_ = rect; }

    void CreateNode() override { SetUINode(&image_.GetSprite()); }
    void InitNode(bool loadNow) override;
    void UpdateUISize() override { TransformNodeSize(&image_.GetSprite()); }
    void FreeRes() override;
    void ReCreateRes() override;
    void CopyNodeData(CUIBaseData& record) const override;
    void setColor(engine::Color3 color) override;
    void setOpacity(uint8_t opacity) override;
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;

private:
    void LoadEndSprite();
    void ShowBothEnds();

    WidgetImage image_;
    engine::Ref<engine::Sprite> endSprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    engine::Size fullSize_;
    float progress_ = 0;
    EnumProgressBarType progressType_ = EnumProgressBarType::BothEnds;
    std::optional<engine::Rect> extraDraw_;
};

}  // namespace tavimor
