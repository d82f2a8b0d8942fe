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
    text.method<GetText>("GetText");
    text.method<SetText>("SetText");
    text.method<SetPlaceHolder>("SetPlaceHolder");
    text.method<&CUIText::GetFont>("GetFont");
    text.method<&CUIText::SetFont>("SetFont");
    text.method<&CUIText::IsReadOnly>("IsReadOnly");
    text.method<&CUIText::SetReadOnly>("SetReadOnly");
    text.method<&CUINode::GetDockType>("GetDockType");
    text.method<&CUINode::SetDockType>("SetDockType");
    text.method<GetColor>("GetColor");
    text.method<SetColor>("SetColor");
    text.method<SetMultiLineEnable>("SetMultiLineEnable");
    text.method<SetMultiTextWidth>("SetMultiTextWidth");
    text.method<SetInputCountLimit>("SetInputCountLimit");
    text.method<&CUIText::SetIMEKeyBoardType>("SetIMEKeyBoardType");
    text.method<SetBlinkLabelColor>("SetBlinkLabelColor");
    text.method<SetInputMask>("SetInputMask");
    text.method<&CUIText::DetachWithIME>("DetachWithIME");
    text.method<&CUIText::SetDimensions>("SetDimensions");
    text.method<&CUIText::AddScriptFunctionOnLength>("AddScriptFunctionOnLength");
}

}  // namespace tavimor
