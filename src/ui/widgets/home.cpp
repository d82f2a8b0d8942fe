/*
 * Passes the calls of scripts on to the carousel it owns, which does the scrolling and keeps the
 * event texts.
 */
#include "ui/widgets/home.h"

#include "ui/interface_manager.h"

namespace tavimor {

CUIHome::CUIHome() {
    // The same node draws the widget and takes its touches.
    SetUINode(menu_);
    SetTouchLayer(menu_);
}

void CUIHome::SetMenuSize(int width, int height) {
    menu_->SetMenuSize({static_cast<float>(width), static_cast<float>(height)});
}

void CUIHome::AddListItemWithUIFile(std::string_view file) {
    // A file that yields no window adds no item.
    if (const auto item = CUIInterfaceManager::sharedManager()->CreateMenuChildNode(file)) AddListItem(*item);
}

void CUIHome::RemoveAllItem() {
    menu_->FreeRes();
    menu_->RemoveAllItem();
}

void CUIHome::SetScriptFunction(std::string_view event, std::string_view text) {
    if (event == "onBoundLeft") menu_->scripts.onBoundLeft = text;
    if (event == "onBoundRight") menu_->scripts.onBoundRight = text;
    if (event == "onMove") menu_->scripts.onMove = text;
}

}  // namespace tavimor
