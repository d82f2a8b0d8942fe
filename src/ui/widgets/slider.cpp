/*
 * Turns drags on a button into a progress, shown by cutting the cap image and moving the button
 * along the widget. Both happen in SetProgress, which UpdateBtnImage also calls, so a new size or
 * button image is laid out from the stored progress. A drag has to begin on the button; later
 * moves are measured from lastDragPoint_, and one that is accepted runs the script.
 */
#include "ui/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "base/file_names.h"
#include "engine/scene/script_runner.h"
#include "ui/widgets/stretch.h"

namespace tavimor {
namespace {

// A share of the slider's width, not points: on a slider 300 wide, moves wait until they add up to
// about 3 points.
constexpr double kSmallestDragStep = 0.01;

// The slider stores names without their folders even while it loads nothing.
bool SetImage(WidgetImage& image, std::string_view name, bool loadNow) {
    return loadNow ? image.Set(name, true) : image.Set(SplitFileName(name), false);
}

}  // namespace

void CUISliderBar::SetCapTextrue(std::string_view name, bool loadNow) {
    if (!SetImage(cap_, name, loadNow)) return;
    // Taken before SetProgress cuts the new image, since cuts and scales are worked out from the
    // whole of it.
    capSize_ = cap_.GetSprite().getContentSize();
    UpdateCapImage();
}

void CUISliderBar::SetBtnTextrue(std::string_view name, bool loadNow) {
    if (SetImage(button_, name, loadNow)) UpdateBtnImage();
}

void CUISliderBar::SetBtnWidthInPixels(float width) {
    buttonSize_.width = width;
    UpdateBtnImage();
}

void CUISliderBar::SetBtnHeightInPixels(float height) {
    buttonSize_.height = height;
    UpdateBtnImage();
}

void CUISliderBar::SetProgress(float progress) {
    progress_ = progress;
    // The cut is in the image's own points, the button's place in the widget's. A cap 200 wide on
    // a slider 400 wide is drawn at scale 2, so progress 0.25 cuts it to 50, which covers 100, and
    // the button sits at 100 too.
    cap_.GetSprite().setTextureRect({{}, {capSize_.width * progress, capSize_.height}});
    button_.GetSprite().setPosition({getContentSize().width * progress, getContentSize().height / 2});
}

void CUISliderBar::UpdateCapImage() {
    Stretch(cap_.GetSprite(), capSize_, getContentSize());
    cap_.GetSprite().setAnchorPoint({0, 0});
}

void CUISliderBar::UpdateBtnImage() {
    Stretch(button_.GetSprite(), button_.GetSprite().getContentSize(), buttonSize_);
    SetProgress(progress_);
}

void CUISliderBar::CreateNode() {
    SetUINode(&cap_.GetSprite());
    SetUINode(&button_.GetSprite());
}

void CUISliderBar::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_SliderBar>()) {
        cap_.Forget();
        button_.Forget();
        SetCapTextrue(record->capImage, loadNow);
        SetBtnTextrue(record->btnImage, loadNow);
        SetBtnWidthInPixels(record->btnWidth);
        SetBtnHeightInPixels(record->btnHeight);
        SetProgress(record->progress);
    }
    CUINode::InitNode(loadNow);
}

void CUISliderBar::UpdateUISize() {
    UpdateCapImage();
    UpdateBtnImage();
}

void CUISliderBar::FreeRes() {
    cap_.Free();
    button_.Free();
}

void CUISliderBar::ReCreateRes() {
    SetCapTextrue(GetCapTextureName(), true);
    button_.Reload();
    // This also cuts the cap to the progress, which SetCapTextrue does not do after loading it.
    UpdateBtnImage();
}

void CUISliderBar::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_SliderBar*>(&record)) {
        own->capImage = GetCapTextureName();
        own->btnImage = GetBtnTextureName();
        own->btnWidth = buttonSize_.width;
        own->btnHeight = buttonSize_.height;
        own->progress = progress_;
    }
}

void CUISliderBar::SetScriptFunction(std::string_view event, std::string_view text) {
    if (event == "OnProgress") onProgress_ = text;
}

bool CUISliderBar::onTouchBegan(const engine::Touch& touch) {
    const engine::Point point = convertToNodeSpace(touch.location);
    const engine::Point halfButton{buttonSize_.width / 2, buttonSize_.height / 2};
    if (!engine::Rect{button_.GetSprite().getPosition() - halfButton, buttonSize_}.containsPoint(point)) return false;
    lastDragPoint_ = point;
    return true;
}

void CUISliderBar::UpdateProgress(engine::Point point) {
    const float delta = (point.x - lastDragPoint_.x) / getContentSize().width;
    // A slider without width gives an infinite delta or NaN and is ignored. A step that is too
    // small leaves lastDragPoint_ where it was.
    if (!std::isfinite(delta) || std::abs(delta) < kSmallestDragStep) return;
    // Past an end nothing changes and no script runs. As lastDragPoint_ stays too, the button
    // leaves the end when the finger has come back beyond the point where it was reached.
    if (delta < 0 ? progress_ <= 0 : progress_ >= 1) return;
    lastDragPoint_ = point;
    SetProgress(std::clamp(progress_ + delta, 0.0f, 1.0f));
    engine::runScript(onProgress_);
}

}  // namespace tavimor
