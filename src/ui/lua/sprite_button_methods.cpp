#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/sprite_button.h"

namespace tavimor {

void OpenSpriteButtonClass() {
    auto button = WidgetClass<CUISpriteButton>("CUISpriteButton", "CLuaUI_Button");
    button.method<&CUISpriteButton::GetNormalImageName>("GetNormalImageName", "-> imageName");
    button.method<&CUISpriteButton::GetSelelctImageName>("GetSelelctImageName", "-> imageName");
    button.method<&CUISpriteButton::GetDisableImageName>("GetDisableImageName", "-> imageName");
    button.method("SetNormalImage", "imageName", ImageSetter(&CUISpriteButton::SetNormalImage));
    button.method("SetSelectImage", "imageName", ImageSetter(&CUISpriteButton::SetSelectImage));
    button.method("SetDisableImage", "imageName", ImageSetter(&CUISpriteButton::SetDisableImage));
}

}  // namespace tavimor
