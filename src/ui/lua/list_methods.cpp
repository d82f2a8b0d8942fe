#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/list.h"

namespace tavimor {
namespace {

constexpr std::string_view kClass = "CUIList";
constexpr std::string_view kHolder = "CLuaUI_List";

auto GestureSetter(bool CUIMenu::Gestures::*flag) {
    return [flag](CUIList& list, bool on) { list.GetMenu().gestures.*flag = on; };
}

// Nil is no known name either.
float GetTurnPageThreShold(CUIList& list, lua::TextOrNil name) { return list.GetTurnPageThreshold(name.value_or("")); }

// A screen can set these up without making the list load anything.
void BindWithoutInit() {
    lua::ObjectClass<CUIList> list(kClass, kHolder, "CUINode");
    list.method<&CUIList::SetListType>("SetListType", "listType");
    list.method<&CUIList::SetDockType>("SetDockType", "dockType");
    list.method<GetTurnPageThreShold>("GetTurnPageThreShold", "kind -> threshold");
    list.method<&CUIList::SetTurnPageThreshold>("SetTurnPageThreShold", "kind, threshold");
    list.method("SetGestureVerticalEnable", "enabled", GestureSetter(&CUIMenu::Gestures::verticalEnable));
    list.method("SetGestureHorizontalEnable", "enabled", GestureSetter(&CUIMenu::Gestures::horizontalEnable));
}

}  // namespace

void OpenListClass() {
    auto list = WidgetClass<CUIList>(kClass, kHolder);
    list.method<&CUIList::GetItemDist>("GetItemDist", "-> distance");
    list.method<&CUIList::SetItemDist>("SetItemDist", "distance");
    list.method<&CUIList::GetListType>("GetListType", "-> listType");
    list.method<&CUIList::GetDockType>("GetDockType", "-> dockType");
    list.method<&CUIList::AddListItemWithUIFile>("AddListItemWithUIFile", "layoutFile");
    list.method<&CUIList::AddListItem>("AddListItem", "item");
    list.method<&CUIList::AddListItemWithUIFileAtIndex>("AddListItemWithUIFileAtIndex", "layoutFile, index");
    list.method<&CUIList::GetItemNum>("GetListItemTotalNum", "-> count");
    list.method<GetListItem<CUIList>>("GetListItem", "index -> item");
    list.method<&CUIList::RemoveItem>("RemoveItem", "index");
    list.method<&CUIList::RemoveAllItem>("RemoveAllItem");
    list.method("RecoverPos", [](CUIList& self) { self.GetMenu().RecoverPosY(); });
    list.method("GetMenuPos", "-> x, y", [](CUIList& self) { return self.GetMenu().getPosition(); });
    list.method("SetMenuPos", "x, y", [](CUIList& self, float x, float y) { self.GetMenu().SetMenuPos({x, y}); });
    list.method<&CUIList::SetViewCut>("SetViewCut", "cut");
    list.method("HasListFilled", "-> isFilled", [](CUIList& self) { return self.GetMenu().HasListFilled(); });
    list.method("SetMoveOutBoundEnable", "enabled", GestureSetter(&CUIMenu::Gestures::moveOutBoundEnable));
    list.method("SetListPosByIndex", "index",
                [](CUIList& self, int index) { self.GetMenu().SetListPosByIndex(index); });
    list.method("SetIsAutoOnHorizonetal", "isAuto", GestureSetter(&CUIMenu::Gestures::isAutoOnHorizonetal));
    BindWithoutInit();
}

}  // namespace tavimor
