#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/sprite_button.h"

namespace tavimor {

void OpenSpriteButtonClass() {
    auto button = WidgetClass<CUISpriteButton>("CUISpriteButton", "CLuaUI_Button");
    button.method<&CUISpriteButton::GetNormalImageName>("GetNormalImageName");
    button.method<&CUISpriteButton::GetSelelctImageName>("GetSelelctImageName");
    button.method<&CUISpriteButton::GetDisableImageName>("GetDisableImageName");
    button.method("SetNormalImage", ImageSetter(&CUISpriteButton::SetNormalImage));
    button.method("SetSelectImage", ImageSetter(&CUISpriteButton::SetSelectImage));
    button.method("SetDisableImage", ImageSetter(&CUISpriteButton::SetDisableImage));
}

}  // namespace tavimor
