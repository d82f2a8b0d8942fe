#pragma once

#include <string>

#include "ui/widgets/item_menu.h"

namespace tavimor {

// The moving part of a list. It lays item windows out in a column, a row or a matrix, follows drags, glides on,
// springs back at the ends, and reports horizontal swipes as page turns. Its position is the scroll offset.
class CUIMenu : public ItemMenu {
public:
    static constexpr int kAppend = -1;

    // Takes effect with the next item, or with UpdateAllItemPos.
    struct Layout {
        EnumUIListType listType = EnumUIListType::InColumns;
        MenuItemDockType dockType = MenuItemDockType::Center;
        float itemDist = 0;
        // Between the items of a matrix row, and before the first.
        float matrixItemDist = 0;
    };

    struct Gestures {
        bool verticalEnable = true;
        bool horizontalEnable = false;
        // Whether a vertical drag may pull the content beyond its ends.
        bool moveOutBoundEnable = true;
        // Whether a horizontal drag scrolls the content; otherwise it is a swipe, which snaps back.
        bool isAutoOnHorizonetal = false;
        // A swipe turns the page when it is this long, or when one of its moves is this long.
        float turnPageThresholdDistance = 200;
        float turnPageThresholdSpeed = 35;
    };

    // Lua texts. Left and right name the page that comes, so a swipe to the left runs onRight.
    struct Scripts {
        std::string onLeft;
        std::string onRight;
        std::string onMoveEnd;
    };

    struct ItemRange {
        int first = -1;
        int count = 0;
    };

    Layout layout;
    Gestures gestures;
    Scripts scripts;

    // A menu with one item.
    static engine::Ref<CUIMenu> UIMenuWithUIItem(CUIInterface& item);

    // Before the item at the index; at the end when there is none. Answers the item's tag, the child tag of its
    // window, or kNoTag for a window that already has a parent.
    int AddUIItem(CUIInterface& item, int index);
    // Nothing for a tag that names no item.
    void RemoveItem(int tag);
    void RemoveItemByIndex(int index);
    // The rest position stays as it was.
    void RemoveAllItem();
    void UpdateAllItemPos();
    // The first run of items that reach into the view.
    ItemRange GetItemIndexInRegion() const;
    // Measured against the screen's height, not the view's.
    bool HasListFilled() const { return contentLength_ > getContentSize().height; }

    // Also makes it the rest position.
    void SetMenuPos(engine::Point position);
    // Takes every item to be as large as the first. A matrix stays where it is.
    void SetListPosByIndex(int index);
    // Back to the rest position, within the ends.
    void RecoverPosY();
    void StopInertiaMove();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;
    // Skips the items outside the view.
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    enum class Gesture { Ignored, SwipeLeft, SwipeRight, Vertical };

    static constexpr float kBottomPosY = 0;

    void UpdateItemPos(CUIInterface& item);
    engine::Point NextMatrixPlace(engine::Size item);
    float DockOffset(float spare) const;
    bool IsItemInView(const Node& item) const;
    float GetMenuTopPosY() const;
    void ScrollToX(float x);
    void ScrollToY(float y);
    void UpdateSideBar(float position) const;

    void SetGestureType(engine::Point move);
    bool IsSwipe() const { return gesture_ == Gesture::SwipeLeft || gesture_ == Gesture::SwipeRight; }
    void DragY(float dy);
    void DragX(float dx);
    void TakeSpeed(float step);
    void EndSwipe();

    void StartInertiaMove();
    void UpdateSelfPos(float dt);
    void UpdateSelfPosY(float dt);
    void UpdateSelfPosX(float dt);
    void EndInertiaMove();

    // Along the scroll axis, with one gap for each item or matrix row.
    float contentLength_ = 0;
    // The next free x of the last matrix row.
    float rowCursor_ = 0;
    // Where a swipe snaps back to.
    engine::Point restPos_;

    // The gesture outlasts its touch: it tells the inertia which axis to move.
    Gesture gesture_ = Gesture::Vertical;
    bool gestureDecided_ = false;
    float xBeforeLastStep_ = 0;
    float largestStepX_ = 0;
    // In points per frame, and +1 or -1.
    float speed_ = 0;
    float direction_ = 1;
};

}  // namespace tavimor
