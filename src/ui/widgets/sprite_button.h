/*
 * Presents an engine menu item as a widget. Whether the button is enabled lives in the item, and
 * focus and activation calls are passed on to it; the widget itself stores the names and flips,
 * which must outlast the images. The menu around the item carries the touch priority.
 */
#pragma once

#include <array>

#include "engine/input/menu.h"
#include "ui/widget.h"

namespace tavimor {

// A push button of three images. Its events are "Select", "Unselect" and "Activate".
class CUISpriteButton : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::SpriteButton; }

    // An image that is not found leaves that state without image and name.
    void SetNormalImage(std::string_view name, bool loadNow) { SetImage(Image::Normal, name, loadNow); }
    void SetSelectImage(std::string_view name, bool loadNow) { SetImage(Image::Selected, name, loadNow); }
    void SetDisableImage(std::string_view name, bool loadNow) { SetImage(Image::Disabled, name, loadNow); }
    // The name as stored, which after a load that found no frame is empty.
    const std::string& GetNormalImageName() const { return imageNames_[IndexOf(Image::Normal)]; }
    const std::string& GetSelelctImageName() const { return imageNames_[IndexOf(Image::Selected)]; }
    const std::string& GetDisableImageName() const { return imageNames_[IndexOf(Image::Disabled)]; }

    bool GetFlipX() const { return flipX_; }
    bool GetFlipY() const { return flipY_; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    void CreateNode() override;
    void InitNode(bool loadNow) override;
    void ResetNode() override;
    void UpdateUISize() override;
    void FreeRes() override;
    void ReCreateRes() override;
    void CopyNodeData(CUIBaseData& record) const override;
    void setOpacity(uint8_t opacity) override;

    // A button is disabled until it has been initialised.
    bool IsEnable() const override { return item_->isEnabled(); }
    bool IsRespond() const override { return IsEnable(); }
    void Enable() override;
    void Disable() override;
    void OnSelected() override { item_->selected(); }
    void OnUnselected() override { item_->unselected(); }
    // Losing the focus releases the button without activating it.
    void LastFocus() override { item_->unselected(); }
    void OnActivate() override { item_->activate(); }
    void SetScriptFunction(std::string_view event, std::string_view text) override;

private:
    using Image = engine::MenuItem::Image;
    static constexpr std::array kImages{Image::Normal, Image::Selected, Image::Disabled};

    // The enumerators serve directly as indices into imageNames_, so their values must stay below
    // the size of kImages.
    static size_t IndexOf(Image which) { return static_cast<size_t>(which); }
    // Behind all three setters. Without `loadNow` the item goes on showing the image it has.
    void SetImage(Image which, std::string_view name, bool loadNow);
    void ApplyFlips();
    void UpdatePriority() override { menu_->setHandlerPriority(GetPriority()); }

    // Both are made with the widget, so that calls such as IsEnable work even before CreateNode
    // has joined them.
    engine::Ref<engine::Menu> menu_ = engine::makeRef<engine::Menu>();
    engine::Ref<engine::MenuItem> item_ = engine::makeRef<engine::MenuItem>();
    std::array<std::string, kImages.size()> imageNames_;
    // Kept here because a load replaces the sprites, and the new ones have to be flipped again.
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace tavimor
