#include "ui/interface_manager.h"
#include "ui/lua/script_text.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/text.h"

namespace tavimor {
namespace {

using lua::Byte;
using Flag = std::optional<bool>;

std::string GetText(CUIText& widget, Flag raw) { return ToScriptText(widget.GetText(), raw); }

// Scripts pass a flag ahead of the UTF-8 one that has no effect.
void SetText(CUIText& widget, std::string_view text, Flag /*unused*/, Flag isUtf8) {
    widget.SetText(FromScriptText(text, isUtf8), CUIInterfaceManager::sharedManager()->IsUIInterfaceInited());
}

void SetPlaceHolder(CUIText& widget, std::string_view text) { widget.SetPlaceHolder(FromScriptText(text)); }

engine::Color3 GetColor(CUIText& widget) { return widget.GetTTF().getColor(); }

void SetColor(CUIText& widget, Byte red, Byte green, Byte blue) { widget.GetTTF().setColor({red, green, blue}); }

void SetMultiLineEnable(CUIText& widget, bool enabled) { widget.GetTTF().setMultiLineEnable(enabled); }

void SetMultiTextWidth(CUIText& widget, float width) { widget.GetTTF().setMultiTextWidth(width); }

void SetInputCountLimit(CUIText& widget, int limit, Flag countCharacters) {
    widget.SetInputCountLimit(limit, countCharacters.value_or(false));
}

void SetBlinkLabelColor(CUIText& widget, Byte red, Byte green, Byte blue) {
    widget.SetBlinkLabelColor({red, green, blue});
}

void SetInputMask(CUIText& widget, bool masked) {
    widget.GetTTF().setInputMask(masked);
    widget.UpdateUISize();
}

}  // namespace

void OpenTextClass() {
    auto text = WidgetClass<CUIText>("CUIText", "CLuaUI_Text");
    text.method<GetText>("GetText", "raw -> text");
    text.method<SetText>("SetText", "text, unused, isUtf8");
    text.method<SetPlaceHolder>("SetPlaceHolder", "text");
    text.method<&CUIText::GetFont>("GetFont", "-> fontName");
    text.method<&CUIText::SetFont>("SetFont", "fontName, size");
    text.method<&CUIText::IsReadOnly>("IsReadOnly", "-> isReadOnly");
    text.method<&CUIText::SetReadOnly>("SetReadOnly", "readOnly");
    text.method<&CUINode::GetDockType>("GetDockType", "-> dockType");
    text.method<&CUINode::SetDockType>("SetDockType", "dockType");
    text.method<GetColor>("GetColor", "-> red, green, blue");
    text.method<SetColor>("SetColor", "red, green, blue");
    text.method<SetMultiLineEnable>("SetMultiLineEnable", "enabled");
    text.method<SetMultiTextWidth>("SetMultiTextWidth", "width");
    text.method<SetInputCountLimit>("SetInputCountLimit", "limit, countCharacters");
    text.method<&CUIText::SetIMEKeyBoardType>("SetIMEKeyBoardType", "keyboardType");
    text.method<SetBlinkLabelColor>("SetBlinkLabelColor", "red, green, blue");
    text.method<SetInputMask>("SetInputMask", "masked");
    text.method<&CUIText::DetachWithIME>("DetachWithIME");
    text.method<&CUIText::SetDimensions>("SetDimensions", "width, height");
    text.method<&CUIText::AddScriptFunctionOnLength>("AddScriptFunctionOnLength", "length, kind, script");
}

}  // namespace tavimor
