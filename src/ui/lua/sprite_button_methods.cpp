/*
 * Publishes the sprite button to Lua as three pictures, for the states normal, pressed and
 * disabled, each with a getter and a setter. The getters are bound directly, while the setters go
 * through ImageSetter. The normal picture also serves the other two states when they have none of
 * their own.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/sprite_button.h"

namespace tavimor {

void OpenSpriteButtonClass() {
    auto button = WidgetClass<CUISpriteButton>("CUISpriteButton", "CLuaUI_Button");
    button.method<&CUISpriteButton::GetNormalImageName>("GetNormalImageName", "-> imageName")
        .describe(
            "The name of the button's picture while it is not pressed, without its folder; \"\" when the last one "
            "given was not found.");
    // Scripts reach this getter by exactly this spelling, so changing the string breaks their
    // calls.
    button.method<&CUISpriteButton::GetSelelctImageName>("GetSelelctImageName", "-> imageName")
        .describe(
            "The name of the button's picture while a finger presses it, without its folder; \"\" when the last one "
            "given was not found.");
    // An empty name does not mean that a disabled button is blank, as it then shows the normal
    // picture.
    button.method<&CUISpriteButton::GetDisableImageName>("GetDisableImageName", "-> imageName")
        .describe(
            "The name of the button's picture while it is disabled, without its folder; \"\" when the last one given "
            "was not found.");
    button.method("SetNormalImage", "imageName", ImageSetter(&CUISpriteButton::SetNormalImage))
        .describe(
            "Shows that picture, stretched over the button, while it is not pressed; a name that is not found shows "
            "the box \"Get data from file(NAME) failed!\", and it, \"\" or nil leaves the button without a picture "
            "then.");
    // With only a normal picture set, the button looks the same pressed or not; nothing stands in
    // for a missing normal picture.
    button.method("SetSelectImage", "imageName", ImageSetter(&CUISpriteButton::SetSelectImage))
        .describe(
            "Shows that picture, stretched over the button, while a finger presses it; a name that is not found shows "
            "the box \"Get data from file(NAME) failed!\", and it, \"\" or nil shows the NormalImage then.");
    button.method("SetDisableImage", "imageName", ImageSetter(&CUISpriteButton::SetDisableImage))
        .describe(
            "Shows that picture, stretched over the button, while it is disabled by SetEnable(false); a name that is "
            "not found shows the box \"Get data from file(NAME) failed!\", and it, \"\" or nil shows the "
            "NormalImage then.");
}

}  // namespace tavimor
