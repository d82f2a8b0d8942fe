/*
 * Shows the image that fits the item's enabled and selected flags and runs Lua texts on its
 * events. Each setter that touches a flag or an image ends in showImageOfState(), which works the
 * visibility out afresh.
 */
#include "engine/input/menu_item.h"

#include "engine/scene/script_runner.h"

namespace tavimor::engine {

std::string g_strScriptFunctionGlobalSelect;

void MenuItem::setImage(Image which, Node* image) {
    removeChild(std::exchange(images_[static_cast<size_t>(which)], image));
    if (image) {
        image->setAnchorPoint({});
        // setColor and setOpacity reach only the images present at the time, so a new one takes
        // the current values here.
        image->setColor(getColor());
        image->setOpacity(getOpacity());
        addChild(image);
    }
    showImageOfState();
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
    showImageOfState();
}

void MenuItem::setSelected(bool selected) {
    selected_ = selected;
    showImageOfState();
}

void MenuItem::selected() {
    setSelected(true);
    runScript(onSelect_);
}

void MenuItem::unselected() {
    setSelected(false);
    runScript(onUnselect_);
}

void MenuItem::activate() {
    if (!enabled_) return;
    runScript(onActivate_);  // may destroy this item
    // This line reads no field of the item, which may be gone by now.
    runScript(g_strScriptFunctionGlobalSelect);
}

void MenuItem::setScriptFunctionGlobalOnSelect(std::string text) { g_strScriptFunctionGlobalSelect = std::move(text); }

void MenuItem::setColor(Color3 color) {
    Node::setColor(color);
    for (const Ref<Node>& image : getChildren()) image->setColor(color);
}

void MenuItem::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& image : getChildren()) image->setOpacity(opacity);
}

void MenuItem::showImageOfState() {
    const Node* shown = getImage(!enabled_ ? Image::Disabled : selected_ ? Image::Selected : Image::Normal);
    // A selected item without a selected image shows the normal one. With that missing too, shown
    // is null and every image is hidden.
    if (!shown) shown = getImage(Image::Normal);
    for (const Ref<Node>& image : images_) {
        if (image) image->setVisible(image == shown);
    }
}

}  // namespace tavimor::engine
