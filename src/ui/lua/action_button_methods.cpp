/*
 * Registers the Lua class of a button that a finger can drag, with its picture, the finger's point
 * and the switch that allows dragging.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/action_button.h"

namespace tavimor {

void OpenActionButtonClass() {
    auto button = WidgetClass<CUIActionBtn>("CUIActionBtn", "CLuaUI_ActionBtn");
    // The name passes through ImageSetter and not straight to the member, since a script may give
    // nil here to show no picture.
    button.method("SetTexture", "imageName", ImageSetter(&CUIActionBtn::SetTexture))
        .describe(
            "Shows that picture at once, stretched over the button; a name that is not found shows the box \"Get data "
            "from file(NAME) failed!\" and changes nothing else, and \"\" or nil shows no picture.");
    button.method<&CUIActionBtn::GetTextureName>("GetTextureName", "-> imageName")
        .describe(
            "The name of the button's picture, without its folder once it has been found. Until then a layout's Image "
            "is given as written, folder included, where a script used the button before any window had been shown, "
            "as in _Init.");
    // In a move from 10, 10 to 15, 10 the DragMove script reads 10, 10; the new point can be read
    // from the next event on.
    button.method<&CUIActionBtn::GetDragPos>("GetDragPos", "-> x, y")
        .describe(
            "The finger's point in the world. A DragBegin script reads where it touched down; a DragMove or DragEnd "
            "script reads where it was before that move or lift, as the point follows only after the script.");
    // The switch counts when a finger picks the button up, so a script that turns it off within
    // DragMove must still expect the DragEnd.
    button.method<&CUIActionBtn::SetDragEnable>("SetDragEnable", "enabled")
        .describe(
            "With false a finger can no longer pick the button up, so that it also runs no Activate; a drag under way "
            "goes on. On at first.");
    button.method<&CUIActionBtn::IsDragEnable>("IsDragEnable", "-> isEnabled")
        .describe("Whether a finger can pick the button up and drag it.");
}

}  // namespace tavimor
