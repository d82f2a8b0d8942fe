/*
 * Shows one image, whole or cut as a progress bar, and can draw it a second time over an extra
 * area. The bar cuts either the main sprite alone or, for BothEnds, also a second sprite made on
 * first need. Cuts are computed from fullSize_, which SetProgressType measures, so the image has
 * to be loaded before the type is set.
 */
#include "ui/widgets/texture.h"

#include "engine/render/renderer.h"
#include "resources/frame_lookup.h"

namespace tavimor {

void CUITexture::SetTextrue(std::string_view name, bool loadNow) {
    if (image_.Set(name, loadNow)) UpdateUISize();
}

void CUITexture::SetTextrueEx(std::string_view name) {
    if (image_.Set(name, true, WidgetImage::Source::WritableFolder)) UpdateUISize();
}

void CUITexture::SetFlipX(bool flip) {
    flipX_ = flip;
    image_.GetSprite().setFlipX(flip);
}

void CUITexture::SetFlipY(bool flip) {
    flipY_ = flip;
    image_.GetSprite().setFlipY(flip);
}

void CUITexture::SetProgressType(EnumProgressBarType type) {
    fullSize_ = image_.GetSprite().getContentSize();
    if (type == EnumProgressBarType::BothEnds) LoadEndSprite();
    // A real change of type starts again at 0; setting the same type keeps the progress.
    if (std::exchange(progressType_, type) != type) SetProgress(0);
}

void CUITexture::LoadEndSprite() {
    if (!endSprite_) {
        // The sprite is made before SetProgress is called below, so that ShowBothEnds finds it and
        // does not come back here.
        endSprite_ = engine::makeRef<engine::Sprite>();
        SetUINode(endSprite_);
    }
    if (engine::SpriteFrame* frame = spriteFrameByFile(GetTextureName())) {
        endSprite_->initWithFrame(frame);
        TransformNodeSize(endSprite_);
        SetProgress(progress_);
    }
}

void CUITexture::SetProgress(float progress) {
    // Values out of range are dropped, not clamped. Written this way round, the test turns away
    // NaN as well.
    if (!(progress >= 0 && progress <= 1)) return;
    progress_ = progress;
    if (progressType_ == EnumProgressBarType::BothEnds) {
        ShowBothEnds();
    } else if (progressType_ == EnumProgressBarType::LeftPart) {
        image_.GetSprite().setTextureRect({{}, {fullSize_.width * progress, fullSize_.height}});
    }
}

void CUITexture::ShowBothEnds() {
    if (!endSprite_) SetProgressType(EnumProgressBarType::BothEnds);
    engine::Sprite& start = image_.GetSprite();
    // Each end shows half of the progress. For an image 200 wide at 0.5 that is 50 points: 0 to 50
    // from the start and, from 200 * (1 - 0.25), 150 to 200 from the end. At 1 the halves meet at
    // 100.
    const engine::Size half{fullSize_.width * progress_ / 2, fullSize_.height};
    start.setTextureRect({{}, half});
    endSprite_->setTextureRect({{static_cast<float>(fullSize_.width * (1 - progress_ / 2.0)), 0}, half});
    // The cut is in image points, so it is scaled to make the second piece begin where the first
    // one stops.
    endSprite_->setPosition(start.getPosition() + engine::Point{half.width * start.getScaleX(), 0});
}

void CUITexture::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_Texture>()) {
        image_.Forget();
        SetTextrue(record->image, loadNow);
        SetFlipX(record->flipX);
        SetFlipY(record->flipY);
    }
    CUINode::InitNode(loadNow);
}

void CUITexture::FreeRes() {
    image_.Free();
    if (endSprite_) endSprite_->setFrame(nullptr);
}

void CUITexture::ReCreateRes() {
    if (!image_.Reload()) return;
    UpdateUISize();
    SetFlipX(flipX_);
    SetFlipY(flipY_);
    // The unchanged type keeps the progress, while for BothEnds it measures the reloaded image and
    // gives the second sprite its frame back.
    if (endSprite_) SetProgressType(progressType_);
}

void CUITexture::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_Texture*>(&record)) {
        own->image = GetTextureName();
        own->flipX = flipX_;
        own->flipY = flipY_;
    }
}

void CUITexture::setColor(engine::Color3 color) {
    image_.GetSprite().setColor(color);
    if (endSprite_) endSprite_->setColor(color);
    CUINode::setColor(color);
}

void CUITexture::setOpacity(uint8_t opacity) {
    image_.GetSprite().setOpacity(opacity);
    if (endSprite_) endSprite_->setOpacity(opacity);
    CUINode::setOpacity(opacity);
}

void CUITexture::draw(engine::Renderer& renderer, const engine::Affine& /*toWorld*/) {
    // Taking the area also clears it, so a request is good for one draw and is used up even when
    // there is no texture.
    const std::optional<engine::Rect> area = std::exchange(extraDraw_, {});
    if (!area) return;
    if (engine::Texture* texture = image_.GetSprite().getTexture()) renderer.drawQuad(*texture, {}, {.area = *area});
}

}  // namespace tavimor
