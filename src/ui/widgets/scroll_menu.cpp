/*
 * Places item windows one after another and scrolls them by moving the whole menu inside its
 * parent. Each placement extends contentLength_, so a full pass starts from zero, and the final
 * length decides how far a column or matrix may scroll. ScrollToX and ScrollToY move the menu
 * together with its rest position and report the offset to the parent widget.
 */
#include "ui/widgets/scroll_menu.h"

#include <algorithm>
#include <cmath>

#include "ui/assert_error.h"

// Items, their layout and the scroll position; scroll_menu_motion.cpp has the touches and the inertia.
namespace tavimor {

using engine::Point;
using engine::Size;

engine::Ref<CUIMenu> CUIMenu::UIMenuWithUIItem(CUIInterface& item) {
    auto menu = engine::makeRef<CUIMenu>();
    // A window that is refused leaves the returned menu empty.
    menu->AddUIItem(item, kAppend);
    return menu;
}

int CUIMenu::AddUIItem(CUIInterface& item, int index) {
    // Shared by all menus and counted from 1, so a window that moves to another menu gets a tag
    // its old entry lacks. A refused window uses up a number too.
    static int lastItemTag = 0;
    if (!InsertItem(item, index, ++lastItemTag)) return engine::kNoTag;
    // An item at the end only extends the running length; one further forward shifts those after
    // it.
    if (GetUIItem(GetUIItemNum() - 1) == &item) {
        UpdateItemPos(item);
    } else {
        UpdateAllItemPos();
    }
    return lastItemTag;
}

// An unknown tag becomes -1, which RemoveItemByIndex rejects.
void CUIMenu::RemoveItem(int tag) { RemoveItemByIndex(FindItem(tag)); }

void CUIMenu::RemoveItemByIndex(int index) {
    if (index < 0 || index >= GetUIItemNum()) return;
    EraseItem(index);
    UpdateAllItemPos();
}

void CUIMenu::RemoveAllItem() {
    EraseAllItems();
    contentLength_ = 0;
    UpdateSideBar(0);
}

void CUIMenu::UpdateAllItemPos() {
    // Zero also makes NextMatrixPlace open a first row. Windows that were taken away are skipped
    // and leave no gap.
    contentLength_ = 0;
    for (int index = 0; index < GetUIItemNum(); ++index) {
        if (CUIInterface* item = GetUIItem(index)) UpdateItemPos(*item);
    }
}

void CUIMenu::UpdateItemPos(CUIInterface& item) {
    const Size size = item.getContentSize();
    const Size view = GetMenuSize();
    switch (layout.listType) {
        case EnumUIListType::InColumns:
            // Added first, because the position is the item's lower edge. In a view 300 high,
            // items 50 high with a gap of 10 land at y 240 and 180.
            contentLength_ += size.height + layout.itemDist;
            PlaceItem(item, {DockOffset(view.width - size.width), view.height - contentLength_});
            UpdateSideBar(getPosition().y);
            break;
        case EnumUIListType::InRows:
            PlaceItem(item, {contentLength_, DockOffset(view.height - size.height)});
            contentLength_ += size.width + layout.itemDist;
            break;
        case EnumUIListType::InMatrix:
            PlaceItem(item, NextMatrixPlace(size));
            UpdateSideBar(getPosition().y);
            break;
    }
}

Point CUIMenu::NextMatrixPlace(Size item) {
    float x = rowCursor_ + layout.matrixItemDist;
    // In a view 200 wide, items 60 wide with a gap of 10 land at x 10 and 80; the third would need
    // 150 + 60 + 10 = 220 and opens a new row. The first item of a row sets its height.
    if (contentLength_ == 0 || x + item.width + layout.matrixItemDist > GetMenuSize().width) {
        x = layout.matrixItemDist;
        contentLength_ += item.height + layout.itemDist;
    }
    rowCursor_ = x + item.width;
    return {x, GetMenuSize().height - contentLength_};
}

float CUIMenu::DockOffset(float spare) const {
    switch (layout.dockType) {
        // In a row the spare room is vertical, so Right means the top edge and the default the
        // bottom.
        case MenuItemDockType::Center: return spare / 2;
        case MenuItemDockType::Right: return spare;
        default: return 0;
    }
}

bool CUIMenu::IsItemInView(const Node& item) const {
    // The view in the menu's own space: a menu moved up by 100 shows what starts at y -100.
    const engine::Rect view{Point{} - getPosition(), GetMenuSize()};
    return view.intersectsRect({item.getPosition(), item.getContentSize()});
}

CUIMenu::ItemRange CUIMenu::GetItemIndexInRegion() const {
    ItemRange range;
    for (int index = 0; index < GetUIItemNum(); ++index) {
        const CUIInterface* item = GetUIItem(index);
        if (!item) continue;
        if (IsItemInView(*item)) {
            if (range.count++ == 0) range.first = index;
        } else if (range.count > 0) {
            // The run ends at the first item outside the view; missing windows do not end it.
            break;
        }
    }
    return range;
}

void CUIMenu::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (!isVisible()) return;
    const engine::Affine toWorld = parentToWorld * nodeToParentTransform();
    for (Node* item : getChildren()) {
        if (IsItemInView(*item)) item->visit(renderer, toWorld);
    }
}

float CUIMenu::GetMenuTopPosY() const {
    // Content of 500 in a view of 300 with a gap of 10 gives 210, which leaves one gap below the
    // last item. Short content gives 0.
    return std::max(0.0f, contentLength_ - GetMenuSize().height + layout.itemDist);
}

void CUIMenu::SetMenuPos(Point position) {
    setPosition(position);
    // A swipe in DragX uses setPosition alone, so this keeps the place to return to.
    restPos_ = position;
}

void CUIMenu::ScrollToX(float x) {
    SetMenuPos({x, getPosition().y});
    UpdateSideBar(x);
}

void CUIMenu::ScrollToY(float y) {
    SetMenuPos({getPosition().x, y});
    UpdateSideBar(y);
}

void CUIMenu::RecoverPosY() {
    SetMenuPos({restPos_.x, std::clamp(restPos_.y, kBottomPosY, GetMenuTopPosY())});
    UpdateSideBar(restPos_.y);
}

void CUIMenu::SetListPosByIndex(int index) {
    const bool inColumn = layout.listType == EnumUIListType::InColumns;
    if (!inColumn && layout.listType != EnumUIListType::InRows) return;
    if (index < 0 || index >= GetUIItemNum()) ShowAssertError();
    const CUIInterface* first = GetUIItem(0);
    if (!first) return;

    const Size size = first->getContentSize();
    // Only the size loses its fraction: at 50.8 with a gap of 10, index 3 gives 3 * (50 + 10) =
    // 180.
    const float offset =
        static_cast<float>(index) * (std::trunc(inColumn ? size.height : size.width) + layout.itemDist);
    // Later items of a row lie to the right, so the menu moves left; for a column it moves up.
    if (!inColumn) return ScrollToX(-offset);
    ScrollToY(offset);
    // The last item at the top lies beyond the end, from where such a list cannot be dragged back.
    if (!gestures.moveOutBoundEnable) index == GetUIItemNum() - 1 ? StartInertiaMove() : StopInertiaMove();
}

void CUIMenu::UpdateSideBar(float position) const {
    // During a layout pass the length is still growing, and the last report carries the full one.
    if (auto* widget = dynamic_cast<CUINode*>(getParent())) widget->UpdateSideBar(position, contentLength_);
}

}  // namespace tavimor
