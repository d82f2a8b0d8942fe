/*
 * Keeps item windows in an ordered list beside the node's child tree and turns a touch into a tap
 * on one widget. Inserting and erasing change both the list and the tree, and GetUIItem checks one
 * against the other at each lookup. A tap runs from BeginTap through FollowTap to EndTap or
 * CancelTap; between these calls only the widget's tag and the starting point are kept.
 */
#include "ui/widgets/item_menu.h"

#include <algorithm>
#include <cmath>

#include "ui/assert_error.h"
#include "ui/interface_manager.h"

namespace tavimor {
namespace {

using engine::kNoTag;
using engine::Point;
using engine::Touch;

// How far, on either axis, a finger may move and still tap.
constexpr float kTapSlop = 30;

}  // namespace

CUIInterface* ItemMenu::GetUIItem(int index) const {
    const Item* item = ElementAt(items_, index);
    CUIInterface* window = item ? item->window.get() : nullptr;
    // Parent and tag must both match: a window that was moved elsewhere, or added again under a
    // newer tag, reads as null here, while its entry still holds its index.
    return window && window->getParent() == this && window->getTag() == item->tag ? window : nullptr;
}

int ItemMenu::FindItem(int tag) const {
    const auto found = std::ranges::find(items_, tag, &Item::tag);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ItemMenu::ForEachItem(void (CUIInterface::*operation)()) {
    for (int index = 0; index < GetUIItemNum(); ++index) {
        if (CUIInterface* item = GetUIItem(index)) (item->*operation)();
    }
}

void ItemMenu::addChild(Node* child, int zOrder, int tag) {
    if (!dynamic_cast<CUIInterface*>(child)) ShowAssertError();
    Menu::addChild(child, zOrder, tag);
}

bool ItemMenu::InsertItem(CUIInterface& item, int index, int tag) {
    if (item.getParent() || isInside(&item)) return false;
    item.SetForbidTouch(true);
    // With three items, index 1 goes before the second, while -1 or 3 appends.
    items_.insert(ElementAt(items_, index) ? items_.begin() + index : items_.end(), {tag, &item});
    addChild(&item, 0, tag);
    return true;
}

void ItemMenu::EraseItem(int index) {
    CUIInterface* window = GetUIItem(index);
    // The window is looked up first, because erasing moves the later items down by one. The index
    // must lie inside the list.
    items_.erase(items_.begin() + index);
    removeChild(window);
}

void ItemMenu::EraseAllItems() {
    while (!items_.empty()) EraseItem(GetUIItemNum() - 1);
    setPosition({0, 0});
}

void ItemMenu::PlaceItem(CUIInterface& item, Point position) {
    // Anchored at the lower left, so position and content size together give the item's rectangle.
    item.setAnchorPoint({0, 0});
    item.setPosition(position);
    item.SetOriginPos(position);
    item.setOpacity(engine::kOpaque);
}

Point ItemMenu::InParentSpace(const Touch& touch) const {
    // Scrolling moves the menu itself, so a point in its own space would drift with the content.
    return getParent() ? getParent()->convertToNodeSpace(touch.location) : touch.location;
}

bool ItemMenu::IsInView(const Touch& touch) const {
    return engine::Rect{{}, menuSize_}.containsPoint(InParentSpace(touch));
}

bool ItemMenu::HasStrayed(const Touch& touch) const {
    const Point way = InParentSpace(touch) - touchBegin_;
    // The axes are tested separately: 25 by 25 is still a tap, 31 by 0 is not.
    return std::abs(way.x) > kTapSlop || std::abs(way.y) > kTapSlop;
}

int ItemMenu::GetItemForTouch(const Touch& touch) const {
    for (int index = 0; index < GetUIItemNum(); ++index) {
        const CUIInterface* item = GetUIItem(index);
        const int hit = item ? item->RectContainsPoint(touch.location) : kNoTag;
        if (hit != kNoTag) return hit;
    }
    return kNoTag;
}

engine::Ref<CUINode> ItemMenu::GetTouchedWidget() const {
    // A carousel widget is on the stage under kNoTag.
    return touchedTag_ == kNoTag ? nullptr : CUIInterfaceManager::sharedManager()->GetRegisterUINodeByTag(touchedTag_);
}

void ItemMenu::BeginTap(const Touch& touch) {
    // A second finger takes over from the first.
    CancelTap();
    touchBegin_ = InParentSpace(touch);
    touchedTag_ = IsInView(touch) ? GetItemForTouch(touch) : kNoTag;
    if (const engine::Ref<CUINode> widget = GetTouchedWidget()) widget->OnSelected();
}

void ItemMenu::FollowTap(const Touch& touch) {
    if (HasStrayed(touch)) CancelTap();
}

bool ItemMenu::EndTap(const Touch& touch) {
    // Fetched before CancelTap clears the tag. The widget is therefore unselected first and
    // activated afterwards.
    const engine::Ref<CUINode> widget = HasStrayed(touch) ? nullptr : GetTouchedWidget();
    CancelTap();
    if (widget) widget->OnActivate();
    return widget;
}

void ItemMenu::CancelTap() {
    const engine::Ref<CUINode> widget = GetTouchedWidget();
    // Cleared before the callback, so a CancelTap from inside OnUnselected finds nothing left to
    // release.
    touchedTag_ = kNoTag;
    if (widget) widget->OnUnselected();
}

}  // namespace tavimor
