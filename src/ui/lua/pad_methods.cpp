/*
 * Publishes the two note widgets, CUINotePad and CUIFloatPad, to Lua. PadClass registers the
 * methods that both have under the same script names and hands the class back, and each Open
 * function then adds what differs: other methods, or the font pair under other names. Small free
 * functions stand before a widget method where text has to change between the GBK of scripts and
 * the UTF-8 of widgets, or where a pointer has to become a string. Notes, font and settings live
 * in the widget; nothing here keeps state between calls.
 */
#include "ui/lua/script_text.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/float_pad.h"
#include "ui/widgets/note_pad.h"

namespace tavimor {
namespace {

// Only isUtf8 true passes the bytes on untouched. A script that leaves the flag out with UTF-8
// text has it read as GBK: the three bytes E4 B8 AD of one Chinese character become the pair E4 B8
// and a stray AD.
template <class Widget>
void AddNewNote(Widget& pad, std::string_view text, std::optional<bool> isUtf8) {
    pad.AddNewNote(FromScriptText(text, isUtf8));
}

// The result is GBK with no flag to ask for UTF-8, unlike the notes, which GetNote hands out as
// they are kept. An ASCII name has the same bytes in both.
template <class Widget>
std::string GetFontName(Widget& pad) {
    return ToScriptText(pad.GetFontName());
}

// As it is kept, in UTF-8; empty for an index outside the notes.
std::string GetNote(CUINotePad& pad, int index) {
    const std::string* note = pad.GetNote(index);
    // The note is copied into the result, so the script's text outlives a later ClearAllNotes. A
    // missing note and an empty one look the same to the script.
    return note ? *note : "";
}

// It gives UTF-8 while SetText expects GBK by default, so a text read here goes back with
// SetText(text, true).
std::string GetText(CUINotePad& pad) { return GetNote(pad, 0); }

void SetText(CUINotePad& pad, std::string_view text, std::optional<bool> isUtf8) {
    // Clearing comes first: AddNewNote only appends, so without it the old first note would stay
    // at index 0 and GetText would go on giving it.
    pad.ClearAllNotes();
    AddNewNote(pad, text, isUtf8);
}

// Both pads hand the name to the text renderer as a text widget does.
constexpr std::string_view kSetFontWords =
    "Sets the font of the notes that come after it, by a name as the SetFont of `CUIText` takes it: a .ttf of files/ "
    "or an installed family, and the installed Chinese font for a name that no font has.";

// What the methods that both pads have do in each.
struct PadWords {
    // The views own nothing and point at string literals, which last as long as the program. A
    // field left out of an initializer is an empty view and still compiles, so a new field needs
    // words in both tables.
    std::string_view addNewNote;
    std::string_view clearAllNotes;
    std::string_view setNoteOffset;
    std::string_view getNoteOffset;
    std::string_view getNoteNum;
};

// Needs Widget to have each member named here with a fitting signature, or the instantiation fails
// to compile. The font name methods stay out because scripts call them SetFont and GetFont on one
// pad, SetFontName and GetFontName on the other.
template <class Widget>
ScriptClass PadClass(std::string_view name, std::string_view holder, const PadWords& words) {
    ScriptClass pad = WidgetClass<Widget>(name, holder);
    pad.method<AddNewNote<Widget>>("AddNewNote", "text, isUtf8").describe(words.addNewNote);
    pad.method<&Widget::ClearAllNotes>("ClearAllNotes").describe(words.clearAllNotes);
    pad.method<&Widget::SetFontSize>("SetFontSize", "size")
        .describe("Sets the size in points of the letters of the notes that come after it.");
    pad.method<&Widget::GetFontSize>("GetFontSize", "-> size")
        .describe(
            "The size in points of the letters of the next notes: the layout's FontSize, 30 when left out, or "
            "what SetFontSize gave.");
    pad.method<&Widget::SetNoteOffset>("SetNoteOffset", "offset").describe(words.setNoteOffset);
    pad.method<&Widget::GetNoteOffset>("GetNoteOffset", "-> offset").describe(words.getNoteOffset);
    pad.method<&Widget::GetNoteNum>("GetNoteNum", "-> count").describe(words.getNoteNum);
    return pad;
}

constexpr PadWords kNotePadWords{
    .addNewNote =
        "Adds a note under the others, given in GBK or, with isUtf8 true, in UTF-8, and cut into lines at "
        "the pad's width. In its text a mark of eight bytes, `#c`, `#s` or `#l` and six hexadecimal digits "
        "RRGGBB, colours what follows and is not shown; the three letters do the same, and of marks side by side "
        "the last letter not yet seen among them wins. A `#` that begins the last eight bytes ends the note there, "
        "and a mark cut short shows as text. A backslash and n (`\"\\\\n\"` in Lua) breaks the line, and a "
        "backslash and t is a space.",
    .clearAllNotes = "Removes every note.",
    .setNoteOffset = "Sets the space in points between two lines of notes, and lays the lines out again.",
    .getNoteOffset = "The space in points between two lines of notes.",
    .getNoteNum = "The number of lines that the notes fill, not of notes.",
};

// The same method names carry other meanings here: the offset is a distance to the right of the
// pad, not a gap between lines, and clearing concerns one moving note, not a list.
constexpr PadWords kFloatPadWords{
    .addNewNote =
        "Floats a note in from the right and out to the left, one line behind the other, given in GBK or, "
        "with isUtf8 true, in UTF-8, with the marks of a note pad's notes; a note that is still under way "
        "is cut off, so that its last lines do not take turns with the new note's. A note starts out white.",
    .clearAllNotes = "Stops and hides the note that is under way.",
    .setNoteOffset = "Sets how far in points beyond the pad's right edge a note starts.",
    .getNoteOffset = "How far in points beyond the pad's right edge a note starts.",
    .getNoteNum = "0 before the first note and 2 from then on: the pad's two lines, which take turns, not its notes.",
};

}  // namespace

void OpenNotePadClass() {
    ScriptClass pad = PadClass<CUINotePad>("CUINotePad", "CLuaUI_NotePad", kNotePadWords);
    pad.method<GetText>("GetText", "-> text")
        .describe("The first note as the pad keeps it, in UTF-8, not converted to GBK; \"\" while there is none.");
    pad.method<SetText>("SetText", "text, isUtf8")
        .describe("Replaces every note with that one, given in GBK or, with isUtf8 true, in UTF-8.");
    pad.method<&CUINotePad::SetFontName>("SetFont", "fontName").describe(kSetFontWords);
    pad.method<GetFontName<CUINotePad>>("GetFont", "-> fontName")
        .describe("The name of the font of the next notes, in GBK.");
    // A loop up to GetNoteNum runs too far: two notes of three lines each give 6, yet only indexes
    // 0 and 1 hold a note, and 2 to 5 give an empty text.
    pad.method<GetNote>("GetNote", "index -> note")
        .describe(
            "The note at index, counted from 0 in the order that they came, as the pad keeps it, in UTF-8; \"\" for an "
            "index without one. GetNoteNum counts lines instead.");
    pad.method<&CUINotePad::SetCanTouched>("SetCanTouched", "canBeTouched")
        .describe(
            "With false a finger can no longer drag the notes to scroll them, at once; true lets it again from the "
            "next time that the pad starts taking touches, as when its window is next shown.");
    pad.method<&CUINotePad::getLineHeight>("GetLineHeight", "-> height")
        .describe("The mean height in points of a line of the notes, the gaps included; 0 while there is none.");
}

void OpenFloatPadClass() {
    ScriptClass pad = PadClass<CUIFloatPad>("CUIFloatPad", "CLuaUI_FloatPad", kFloatPadWords);
    pad.method<&CUIFloatPad::SetFontName>("SetFontName", "fontName").describe(kSetFontWords);
    pad.method<GetFontName<CUIFloatPad>>("GetFontName", "-> fontName")
        .describe("The name of the font of the next notes, in GBK.");
    pad.method<&CUIFloatPad::SetFloatSpeed>("SetFloatSpeed", "speed")
        .describe(
            "Sets how fast the notes float from right to left, in points a second; 0 or less becomes 20 as the next "
            "line starts.");
    pad.method<&CUIFloatPad::GetFloatSpeed>("GetFloatSpeed", "-> speed")
        .describe(
            "How fast the notes float, in points a second: the layout's FloatSpeed, 50 when left out, or what "
            "SetFloatSpeed gave.");
    pad.method<&CUIFloatPad::SetNoteInterval>("SetNoteInterval", "interval")
        .describe(
            "Sets the seconds from the moment that a note has left the pad to its OnLeft script, 1 at first; 0 runs "
            "the script at once.");
    pad.method<&CUIFloatPad::GetNoteInterval>("GetNoteInterval", "-> interval")
        .describe("The seconds from the moment that a note has left the pad to its OnLeft script.");
    // Asking this before AddNewNote lets a note finish, since adding one cuts off the note still
    // under way.
    pad.method<&CUIFloatPad::IsAbleToAddNewNote>("IsAbleToAddNewNote", "-> isAble")
        .describe(
            "Whether the pad is free for a note: no note is under way, or every line of the last has left the pad.");
}

}  // namespace tavimor
