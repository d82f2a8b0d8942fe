#pragma once

#include "ui/widget.h"
#include "ui/widgets/carousel.h"

namespace tavimor {

// The widget around a carousel. No layout has one: a script creates it and gives it a parent. Its events are
// "onBoundLeft", "onBoundRight" and "onMove". Having no window, it takes no touches while any exclusive level is set.
class CUIHome : public CUINode {
public:
    CUIHome();

    // Touches outside it select no item, but still turn the page.
    void SetMenuSize(int width, int height);

    void AddListItem(CUIInterface& item) { menu_->AddUIItem(item); }
    void AddListItemWithUIFile(std::string_view file);
    CUIInterface* GetItem(int index) const { return menu_->GetUIItem(index); }
    void RemoveAllItem();

    void SetScriptFunction(std::string_view event, std::string_view text) override;

private:
    engine::Ref<CUIMenuHome> menu_ = engine::makeRef<CUIMenuHome>();
};

}  // namespace tavimor
