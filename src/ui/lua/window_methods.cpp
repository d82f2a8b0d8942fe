#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"

namespace tavimor {
namespace {

constexpr size_t kLongestError = 127;

CUINode* GetUINodeByName(CUIInterface& window, std::string_view name) {
    if (CUINode* widget = window.GetUINodeByName(name)) return widget;
    throw lua::ScriptError(("Not Found UI Node = " + std::string(name)).substr(0, kLongestError));
}

}  // namespace

void OpenWindowClass() {
    lua::ObjectClass<CUIInterface> window("CUIInterface", "CLuaUI_Interface", "Layer");
    window.method<&CUIInterface::GetName>("GetName", "-> name");
    window.method<GetUINodeByName>("GetUINodeByName", "name -> widget").raiseWhenMissing();
    window.method<&CUIInterface::getOpacity>("GetOpacity", "-> opacity");
    window.method("SetOpacity", "opacity", [](CUIInterface& self, lua::Byte opacity) { self.setOpacity(opacity); });
}

}  // namespace tavimor
