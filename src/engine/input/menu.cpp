/*
 * Turns the touches that a menu claims into presses of its items. A touch that begins on a usable
 * item sets tracking_, and from then on press() keeps pressed_ at the item under the finger, or
 * null between items. The end of the touch releases the item and then activates it.
 */
#include "engine/input/menu.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace tavimor::engine {

void Menu::setHandlerPriority(int priority) {
    handlerPriority_ = priority;
    Director::shared().touches().setPriority(this, priority);
}

void Menu::registerWithTouchDispatcher() {
    Director::shared().touches().addTargetedDelegate(this, handlerPriority_, true);
}

void Menu::unregisterWithTouchDispatcher() {
    // The end of the touch will not arrive any more.
    tracking_ = false;
    // The item loses its pressed look through setSelected, so unlike press() this runs no unselect
    // text.
    if (const Ref<MenuItem> item = std::move(pressed_)) item->setSelected(false);
    Layer::unregisterWithTouchDispatcher();
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = tracking_ || !isShown() ? nullptr : itemAt(touch.location);
    if (!item) return false;
    tracking_ = true;
    press(item);
    return true;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (tracking_) press(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    // onTouchCancelled clears pressed_ and runs the unselect text, so the item is held here first
    // to be activated afterwards.
    const Ref<MenuItem> item = pressed_;
    onTouchCancelled(touch);
    if (item) item->activate();
}

void Menu::onTouchCancelled(const Touch& /*touch*/) {
    tracking_ = false;
    press(nullptr);
}

void Menu::setColor(Color3 color) {
    Layer::setColor(color);
    for (const Ref<Node>& child : getChildren()) child->setColor(color);
}

void Menu::setOpacity(uint8_t opacity) {
    Layer::setOpacity(opacity);
    for (const Ref<Node>& child : getChildren()) child->setOpacity(opacity);
}

bool Menu::isShown() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return isRunning();
}

MenuItem* Menu::itemAt(Point worldPoint) const {
    // Where items overlap, the first in child order wins.
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (Rect{{}, item->getContentSize()}.containsPoint(item->convertToNodeSpace(worldPoint))) return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item) {
    if (item == pressed_) return;
    // pressed_ already names the new item when the old one's text runs. It is read again below,
    // since that text may have changed it.
    if (const Ref<MenuItem> previous = std::exchange(pressed_, item)) previous->unselected();
    if (const Ref<MenuItem> current = pressed_) current->selected();
}

}  // namespace tavimor::engine
