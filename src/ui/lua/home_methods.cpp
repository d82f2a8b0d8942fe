#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/home.h"

namespace tavimor {

void OpenHomeClass() {
    auto home = WidgetClass<CUIHome>("CUIHome", "CLuaUI_Home");
    home.method<&CUIHome::RemoveAllItem>("RemoveAllItem");
    home.method<&CUIHome::AddListItemWithUIFile>("AddListItemWithUIFile", "layoutFile");
    home.method<GetListItem<CUIHome>>("GetListItem", "index -> item");
    home.method<&CUIHome::SetMenuSize>("SetMenuSize", "width, height");
}

}  // namespace tavimor
