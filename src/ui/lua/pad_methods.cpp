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
    pad.method<AddNewNote<Widget>>("AddNewNote");
    pad.method<&Widget::ClearAllNotes>("ClearAllNotes");
    pad.method<&Widget::SetFontSize>("SetFontSize");
    pad.method<&Widget::GetFontSize>("GetFontSize");
    pad.method<&Widget::SetNoteOffset>("SetNoteOffset");
    pad.method<&Widget::GetNoteOffset>("GetNoteOffset");
    pad.method<&Widget::GetNoteNum>("GetNoteNum");
    return pad;
}

}  // namespace

void OpenNotePadClass() {
    ScriptClass pad = PadClass<CUINotePad>("CUINotePad", "CLuaUI_NotePad");
    pad.method<GetText>("GetText");
    pad.method<SetText>("SetText");
    pad.method<&CUINotePad::SetFontName>("SetFont");
    pad.method<GetFontName<CUINotePad>>("GetFont");
    pad.method<GetNote>("GetNote");
    pad.method<&CUINotePad::SetCanTouched>("SetCanTouched");
    pad.method<&CUINotePad::getLineHeight>("GetLineHeight");
}

void OpenFloatPadClass() {
    ScriptClass pad = PadClass<CUIFloatPad>("CUIFloatPad", "CLuaUI_FloatPad");
    pad.method<&CUIFloatPad::SetFontName>("SetFontName");
    pad.method<GetFontName<CUIFloatPad>>("GetFontName");
    pad.method<&CUIFloatPad::SetFloatSpeed>("SetFloatSpeed");
    pad.method<&CUIFloatPad::GetFloatSpeed>("GetFloatSpeed");
    pad.method<&CUIFloatPad::SetNoteInterval>("SetNoteInterval");
    pad.method<&CUIFloatPad::GetNoteInterval>("GetNoteInterval");
    pad.method<&CUIFloatPad::IsAbleToAddNewNote>("IsAbleToAddNewNote");
}

}  // namespace tavimor
