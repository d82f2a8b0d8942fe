#pragma once

#include <vector>

#include "engine/input/menu.h"
#include "ui/window.h"

namespace tavimor {

// What the scrolling menu and the carousel have in common: item windows in order, a view of a fixed size at the
// parent's origin, and taps that are passed to the widget under the finger. The menu itself is what moves.
class ItemMenu : public engine::Menu {
public:
    engine::Size GetMenuSize() const { return menuSize_; }
    void SetMenuSize(engine::Size size) { menuSize_ = size; }

    int GetUIItemNum() const { return CountOf(items_); }
    // The place in the order of the item with that tag, or -1.
    int FindItem(int tag) const;
    // Null outside the list, and for a window that a script has taken away.
    CUIInterface* GetUIItem(int index) const;
    void FreeRes() { ForEachItem(&CUIInterface::FreeAllUINodeRes); }
    void ReCreateRes() { ForEachItem(&CUIInterface::ReCreateUINodeRes); }

    using Menu::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

protected:
    // An index outside the list appends. False for a window that already has a parent or contains this menu.
    bool InsertItem(CUIInterface& item, int index, int tag);
    void EraseItem(int index);
    // Also puts the menu back at the origin.
    void EraseAllItems();
    static void PlaceItem(CUIInterface& item, engine::Point position);

    bool IsInView(const engine::Touch& touch) const;
    // Selects the widget under the finger, if the finger is in the view.
    void BeginTap(const engine::Touch& touch);
    // Lets go of it once the finger has strayed.
    void FollowTap(const engine::Touch& touch);
    // True when it was activated.
    bool EndTap(const engine::Touch& touch);
    void CancelTap();

private:
    struct Item {
        // Tells this use of a pooled window from a later one.
        int tag;
        engine::WeakRef<CUIInterface> window;
    };

    void ForEachItem(void (CUIInterface::*operation)());
    engine::Point InParentSpace(const engine::Touch& touch) const;
    bool HasStrayed(const engine::Touch& touch) const;
    int GetItemForTouch(const engine::Touch& touch) const;
    engine::Ref<CUINode> GetTouchedWidget() const;

    std::vector<Item> items_;
    engine::Size menuSize_;
    int touchedTag_ = engine::kNoTag;
    engine::Point touchBegin_;
};

}  // namespace tavimor
