#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/action_button.h"

namespace tavimor {

void OpenActionButtonClass() {
    auto button = WidgetClass<CUIActionBtn>("CUIActionBtn", "CLuaUI_ActionBtn");
    button.method("SetTexture", "imageName", ImageSetter(&CUIActionBtn::SetTexture));
    button.method<&CUIActionBtn::GetTextureName>("GetTextureName", "-> imageName");
    button.method<&CUIActionBtn::GetDragPos>("GetDragPos", "-> x, y");
    button.method<&CUIActionBtn::SetDragEnable>("SetDragEnable", "enabled");
    button.method<&CUIActionBtn::IsDragEnable>("IsDragEnable", "-> isEnabled");
}

}  // namespace tavimor
