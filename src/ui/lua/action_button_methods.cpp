#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/action_button.h"

namespace tavimor {

void OpenActionButtonClass() {
    auto button = WidgetClass<CUIActionBtn>("CUIActionBtn", "CLuaUI_ActionBtn");
    button.method("SetTexture", ImageSetter(&CUIActionBtn::SetTexture));
    button.method<&CUIActionBtn::GetTextureName>("GetTextureName");
    button.method<&CUIActionBtn::GetDragPos>("GetDragPos");
    button.method<&CUIActionBtn::SetDragEnable>("SetDragEnable");
    button.method<&CUIActionBtn::IsDragEnable>("IsDragEnable");
}

}  // namespace tavimor
