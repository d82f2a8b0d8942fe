#include "ui/lua/script_text.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/float_pad.h"
#include "ui/widgets/note_pad.h"

namespace tavimor {
namespace {

template <class Widget>
void AddNewNote(Widget& pad, std::string_view text, std::optional<bool> isUtf8) {
    pad.AddNewNote(FromScriptText(text, isUtf8));
}

template <class Widget>
std::string GetFontName(Widget& pad) {
    return ToScriptText(pad.GetFontName());
}

// As it is kept, in UTF-8; empty for an index outside the notes.
std::string GetNote(CUINotePad& pad, int index) {
    const std::string* note = pad.GetNote(index);
    return note ? *note : "";
}

std::string GetText(CUINotePad& pad) { return GetNote(pad, 0); }

void SetText(CUINotePad& pad, std::string_view text, std::optional<bool> isUtf8) {
    pad.ClearAllNotes();
    AddNewNote(pad, text, isUtf8);
}

template <class Widget>
ScriptClass PadClass(std::string_view name, std::string_view holder) {
    ScriptClass pad = WidgetClass<Widget>(name, holder);
    pad.method<AddNewNote<Widget>>("AddNewNote", "text, isUtf8");
    pad.method<&Widget::ClearAllNotes>("ClearAllNotes");
    pad.method<&Widget::SetFontSize>("SetFontSize", "size");
    pad.method<&Widget::GetFontSize>("GetFontSize", "-> size");
    pad.method<&Widget::SetNoteOffset>("SetNoteOffset", "offset");
    pad.method<&Widget::GetNoteOffset>("GetNoteOffset", "-> offset");
    pad.method<&Widget::GetNoteNum>("GetNoteNum", "-> count");
    return pad;
}

}  // namespace

void OpenNotePadClass() {
    ScriptClass pad = PadClass<CUINotePad>("CUINotePad", "CLuaUI_NotePad");
    pad.method<GetText>("GetText", "-> text");
    pad.method<SetText>("SetText", "text, isUtf8");
    pad.method<&CUINotePad::SetFontName>("SetFont", "fontName");
    pad.method<GetFontName<CUINotePad>>("GetFont", "-> fontName");
    pad.method<GetNote>("GetNote", "index -> note");
    pad.method<&CUINotePad::SetCanTouched>("SetCanTouched", "canBeTouched");
    pad.method<&CUINotePad::getLineHeight>("GetLineHeight", "-> height");
}

void OpenFloatPadClass() {
    ScriptClass pad = PadClass<CUIFloatPad>("CUIFloatPad", "CLuaUI_FloatPad");
    pad.method<&CUIFloatPad::SetFontName>("SetFontName", "fontName");
    pad.method<GetFontName<CUIFloatPad>>("GetFontName", "-> fontName");
    pad.method<&CUIFloatPad::SetFloatSpeed>("SetFloatSpeed", "speed");
    pad.method<&CUIFloatPad::GetFloatSpeed>("GetFloatSpeed", "-> speed");
    pad.method<&CUIFloatPad::SetNoteInterval>("SetNoteInterval", "interval");
    pad.method<&CUIFloatPad::GetNoteInterval>("GetNoteInterval", "-> interval");
    pad.method<&CUIFloatPad::IsAbleToAddNewNote>("IsAbleToAddNewNote", "-> isAble");
}

}  // namespace tavimor
