#pragma once

#include <string>

#include "ui/widgets/item_menu.h"

namespace tavimor {

// The moving part of the home widget: three pages of three item windows side by side. A swipe moves it on by one page
// at a fixed pace, and each item's "Textrue_house" widget shrinks and pales with its distance from the middle slot.
// The page width and that slot are learnt from the first items, for good.
class CUIMenuHome : public ItemMenu {
public:
    // Lua texts: for coming to rest on an end page, by the way it moved, and for every step.
    struct Scripts {
        std::string onBoundLeft;
        std::string onBoundRight;
        std::string onMove;
    };

    Scripts scripts;

    void AddUIItem(CUIInterface& item);
    void RemoveAllItem();

    // It claims every touch and swallows none.
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    int CurrentPage() const;
    void SetTargetPosX();
    void StartMoving();
    void UpdateSelfPosX();
    void ReportEndPage();
    void UpdateScale();

    // Where the next item goes.
    float contentX_ = 0;
    float pageWidth_ = 0;
    // The middle slot, in the world.
    float centreX_ = 0;
    float targetX_ = 0;
    // In points per frame, and +1 for rightwards or -1.
    float speed_ = 0;
    int direction_ = -1;
};

}  // namespace tavimor
