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
    list.method<&CUIList::SetListType>("SetListType");
    list.method<&CUIList::SetDockType>("SetDockType");
    list.method<GetTurnPageThreShold>("GetTurnPageThreShold");
    list.method<&CUIList::SetTurnPageThreshold>("SetTurnPageThreShold");
    list.method("SetGestureVerticalEnable", GestureSetter(&CUIMenu::Gestures::verticalEnable));
    list.method("SetGestureHorizontalEnable", GestureSetter(&CUIMenu::Gestures::horizontalEnable));
}

}  // namespace

void OpenListClass() {
    auto list = WidgetClass<CUIList>(kClass, kHolder);
    list.method<&CUIList::GetItemDist>("GetItemDist");
    list.method<&CUIList::SetItemDist>("SetItemDist");
    list.method<&CUIList::GetListType>("GetListType");
    list.method<&CUIList::GetDockType>("GetDockType");
    list.method<&CUIList::AddListItemWithUIFile>("AddListItemWithUIFile");
    list.method<&CUIList::AddListItem>("AddListItem");
    list.method<&CUIList::AddListItemWithUIFileAtIndex>("AddListItemWithUIFileAtIndex");
    list.method<&CUIList::GetItemNum>("GetListItemTotalNum");
    list.method<GetListItem<CUIList>>("GetListItem");
    list.method<&CUIList::RemoveItem>("RemoveItem");
    list.method<&CUIList::RemoveAllItem>("RemoveAllItem");
    list.method("RecoverPos", [](CUIList& self) { self.GetMenu().RecoverPosY(); });
    list.method("GetMenuPos", [](CUIList& self) { return self.GetMenu().getPosition(); });
    list.method("SetMenuPos", [](CUIList& self, float x, float y) { self.GetMenu().SetMenuPos({x, y}); });
    list.method<&CUIList::SetViewCut>("SetViewCut");
    list.method("HasListFilled", [](CUIList& self) { return self.GetMenu().HasListFilled(); });
    list.method("SetMoveOutBoundEnable", GestureSetter(&CUIMenu::Gestures::moveOutBoundEnable));
    list.method("SetListPosByIndex", [](CUIList& self, int index) { self.GetMenu().SetListPosByIndex(index); });
    list.method("SetIsAutoOnHorizonetal", GestureSetter(&CUIMenu::Gestures::isAutoOnHorizonetal));
    BindWithoutInit();
}

}  // namespace tavimor
