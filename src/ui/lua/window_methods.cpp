/*
 * Registers the script class through which Lua reads a window's name, finds its widgets by name
 * and fades the whole window. OpenWindowClass has to run before a script can use these methods;
 * each entry pairs the script name with its signature and help text.
 */
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"

namespace tavimor {
namespace {

constexpr size_t kLongestError = 127;

// Turns a missing widget into a script error instead of a null result. The fixed wording takes 20
// of the 127 bytes, so a name keeps at most its first 107.
CUINode* GetUINodeByName(CUIInterface& window, std::string_view name) {
    if (CUINode* widget = window.GetUINodeByName(name)) return widget;
    throw lua::ScriptError(("Not Found UI Node = " + std::string(name)).substr(0, kLongestError));
}

}  // namespace

void OpenWindowClass() {
    lua::ObjectClass<CUIInterface> window("CUIInterface", "CLuaUI_Interface", "Layer");
    window.method<&CUIInterface::GetName>("GetName", "-> name")
        .describe(
            "The window's name: the name of its layout file without folder and extension, such as `home` for "
            "`home.xml`.");
    window.method<GetUINodeByName>("GetUINodeByName", "name -> widget")
        .raiseWhenMissing()
        .describe(
            "The widget of that name in the window, as a value of its kind's class, so that a text answers the methods "
            "of `CUIText`; a name that the window lacks raises \"Not Found UI Node = \" and the name.");
    window.method<&CUIInterface::getOpacity>("GetOpacity", "-> opacity")
        .describe("The window's opacity, from 0 (unseen) to 255 (opaque).");
    window.method("SetOpacity", "opacity", [](CUIInterface& self, lua::Byte opacity) { self.setOpacity(opacity); })
        .describe(
            "Sets the opacity of the window and of every widget in it, from 0 (unseen) to 255 (opaque), as SetOpacity "
            "of each widget does: a slider, a skeleton, an effect and the pads keep their pixels.");
}

}  // namespace tavimor
