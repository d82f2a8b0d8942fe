/*
 * Keeps the three images of a menu item in step with stored names and flips. Images are loaded
 * through SetImage alone, whether the name comes from a setter, the layout record or ReCreateRes.
 * Flips belong to the sprites, so they have to be applied after the images are made.
 */
#include "ui/widgets/sprite_button.h"

#include "base/file_names.h"
#include "engine/render/sprite.h"
#include "resources/frame_lookup.h"

namespace tavimor {

void CUISpriteButton::SetImage(Image which, std::string_view name, bool loadNow) {
    std::string& stored = imageNames_[IndexOf(which)];
    if (!loadNow) {
        // An empty name is no request to clear here, whereas with `loadNow` a name without a frame
        // clears both name and image.
        if (!name.empty()) stored = SplitFileName(name);
        return;
    }
    // The name alone is not enough: after FreeRes it still matches while the image is gone, and
    // ReCreateRes relies on getting past this line.
    if (name == stored && item_->getImage(which)) return;

    engine::SpriteFrame* frame = spriteFrameByFile(name);
    const engine::Ref<engine::Sprite> sprite = frame ? engine::makeRef<engine::Sprite>(frame) : nullptr;
    stored = frame ? SplitFileName(name) : "";
    TransformNodeSize(sprite);
    item_->setImage(which, sprite);
}

void CUISpriteButton::SetFlipX(bool flip) {
    flipX_ = flip;
    ApplyFlips();
}

void CUISpriteButton::SetFlipY(bool flip) {
    flipY_ = flip;
    ApplyFlips();
}

void CUISpriteButton::ApplyFlips() {
    for (const Image which : kImages) {
        // The cast gives null for a state without image, which is then skipped.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(item_->getImage(which))) {
            sprite->setFlipX(flipX_);
            sprite->setFlipY(flipY_);
        }
    }
}

void CUISpriteButton::CreateNode() {
    menu_->addChild(item_);
    SetUINode(menu_);
    SetTouchLayer(menu_);
}

void CUISpriteButton::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_SpriteButton>()) {
        SetNormalImage(record->normalImage, loadNow);
        SetSelectImage(record->selectImage, loadNow);
        SetDisableImage(record->disableImage, loadNow);
        SetEnable(record->enable);
        // After the images, because a flip reaches just the sprites the item holds at that moment.
        SetFlipX(record->flipX);
        SetFlipY(record->flipY);
    }
    CUINode::InitNode(loadNow);
}

void CUISpriteButton::ResetNode() {
    InitNode(true);
    item_->setScriptFunction({});
    // A list that was emptied under the finger never released its button.
    item_->setSelected(false);
}

void CUISpriteButton::UpdateUISize() {
    item_->setContentSize(getContentSize());
    for (const Image which : kImages) TransformNodeSize(item_->getImage(which));
}

void CUISpriteButton::FreeRes() {
    // The names stay in imageNames_, from which ReCreateRes makes the images again.
    for (const Image which : kImages) item_->setImage(which, nullptr);
}

void CUISpriteButton::ReCreateRes() {
    for (const Image which : kImages) SetImage(which, imageNames_[IndexOf(which)], true);
    // SetImage has made new sprites, which know nothing of the stored flips.
    ApplyFlips();
}

void CUISpriteButton::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_SpriteButton*>(&record)) {
        own->normalImage = GetNormalImageName();
        own->selectImage = GetSelelctImageName();
        own->disableImage = GetDisableImageName();
        own->flipX = flipX_;
        own->flipY = flipY_;
    }
}

void CUISpriteButton::setOpacity(uint8_t opacity) {
    item_->setOpacity(opacity);
    CUINode::setOpacity(opacity);
}

void CUISpriteButton::Enable() {
    item_->setEnabled(true);
    CUINode::Enable();
}

void CUISpriteButton::Disable() {
    item_->setEnabled(false);
    CUINode::Disable();
}

void CUISpriteButton::SetScriptFunction(std::string_view event, std::string_view text) {
    // Names are compared exactly, and an event other than these three is ignored.
    if (event == "Activate") item_->setScriptFunction(std::string(text));
    if (event == "Select") item_->setScriptFunctionOnSelect(std::string(text));
    if (event == "Unselect") item_->setScriptFunctionOnUnselect(std::string(text));
}

}  // namespace tavimor
