/*
 * Publishes the text widget to Lua, which is a plain label or, when not read-only, a field that a
 * player types into. Text changes encoding on its way through: SetText and SetPlaceHolder turn GBK
 * into UTF-8 and GetText turns it back, with flags on SetText and GetText that skip this. Colour,
 * wrapping and masking are set on the label that GetTTF returns, while the other methods call the
 * widget itself. SetText also depends on the interface manager, which tells whether the interface
 * is up yet.
 */
#include "ui/interface_manager.h"
#include "ui/lua/script_text.h"
#include "ui/lua/widget_bindings.h"
#include "ui/lua/widget_class.h"
#include "ui/widgets/text.h"

namespace tavimor {
namespace {

using lua::Byte;
using Flag = std::optional<bool>;

// The encoding changes the length that Lua sees: one common Chinese character is two bytes in GBK
// and three with raw true. Use raw when comparing with the byte lengths of
// AddScriptFunctionOnLength.
std::string GetText(CUIText& widget, Flag raw) { return ToScriptText(widget.GetText(), raw); }

// Scripts pass a flag ahead of the UTF-8 one that has no effect.
void SetText(CUIText& widget, std::string_view text, Flag /*unused*/, Flag isUtf8) {
    // The manager is asked anew at each call, so the same script line only stores the text in
    // _Init and shows it later on. SetText(text, true) sets just the unused flag, and its text is
    // still read as GBK.
    widget.SetText(FromScriptText(text, isUtf8), CUIInterfaceManager::sharedManager()->IsUIInterfaceInited());
}

// There is no UTF-8 flag here, so the text is converted from GBK in every case.
void SetPlaceHolder(CUIText& widget, std::string_view text) { widget.SetPlaceHolder(FromScriptText(text)); }

engine::Color3 GetColor(CUIText& widget) { return widget.GetTTF().getColor(); }

// The colour goes to the label, not to the widget, which is why the widgets inside keep theirs.
void SetColor(CUIText& widget, Byte red, Byte green, Byte blue) { widget.GetTTF().setColor({red, green, blue}); }

void SetMultiLineEnable(CUIText& widget, bool enabled) { widget.GetTTF().setMultiLineEnable(enabled); }

// The width matters only while multi-line drawing is on. In a widget 200 points wide, 120 wraps at
// 120 and 0 wraps at 200.
void SetMultiTextWidth(CUIText& widget, float width) { widget.GetTTF().setMultiTextWidth(width); }

// With limit 5 and the flag left out, two ASCII letters and a Chinese character count 1 + 1 + 2 =
// 4: one more letter fits, another Chinese character would make 6 and is refused. With the flag
// true they count 3, so two more characters of any kind fit.
void SetInputCountLimit(CUIText& widget, int limit, Flag countCharacters) {
    widget.SetInputCountLimit(limit, countCharacters.value_or(false));
}

void SetBlinkLabelColor(CUIText& widget, Byte red, Byte green, Byte blue) {
    widget.SetBlinkLabelColor({red, green, blue});
}

void SetInputMask(CUIText& widget, bool masked) {
    widget.GetTTF().setInputMask(masked);
    // Stars take up other room than the letters they hide, so the size is brought up to date after
    // the label has changed; done before, it would still fit the old look. One star stands for a
    // byte, so a Chinese character of three bytes becomes three stars.
    widget.UpdateUISize();
}

}  // namespace

void OpenTextClass() {
    auto text = WidgetClass<CUIText>("CUIText", "CLuaUI_Text");
    text.method<GetText>("GetText", "raw -> text")
        .describe(
            "The text that the widget shows, or that a player typed into it, in GBK; with raw true as the widget keeps "
            "it, in UTF-8. A field that shows its placeholder gives \"\".");
    text.method<SetText>("SetText", "text, unused, isUtf8")
        .describe(
            "Shows that text, given in GBK, or in UTF-8 when isUtf8, the third argument, is true: the second changes "
            "nothing, so that `SetText(text, false, true)` gives a UTF-8 text. Nil does nothing. Before any window has "
            "been shown, as in _Init, the widget only keeps the text and shows it with its window, and GetText gives "
            "\"\" until then.");
    // Set the placeholder before the text: a placeholder that is not empty wipes what SetText put
    // into the field.
    text.method<SetPlaceHolder>("SetPlaceHolder", "text")
        .describe(
            "Sets the grey text that the field shows while it is empty, given in GBK; one that is not empty also "
            "empties the field. Nil does nothing.");
    text.method<&CUIText::GetFont>("GetFont", "-> fontName")
        .describe(
            "The font name that SetFont or the layout's Font gave, also one that no font has, which draws in the "
            "Chinese font.");
    text.method<&CUIText::SetFont>("SetFont", "fontName, size")
        .describe(
            "Draws the text in that font, at that size in points. A name that ends in .ttf is a font file of files/, "
            "the same wherever the game runs; any other is the family of an installed font, in any letter case, as "
            "`fc-list : family` lists them on the desktop and as a device has them. A name that no font has, as the "
            "layouts' first value Arial where Arial is not installed, a .ttf that is not found, which shows the box "
            "\"Get data from file(NAME) failed!\", or a font that lacks a letter of the text draws it in the installed "
            "Chinese font, WenQuanYi Micro Hei on the desktop.");
    text.method<&CUIText::IsReadOnly>("IsReadOnly", "-> isReadOnly")
        .describe(
            "Whether the text only shows; one that is not read-only is a field that a player taps and types into.");
    text.method<&CUIText::SetReadOnly>("SetReadOnly", "readOnly")
        .describe(
            "With false makes the text a field that a player taps and types into; with true, as a layout has it unless "
            "it says ReadOnly False, the text only shows.");
    text.method<&CUINode::GetDockType>("GetDockType", "-> dockType")
        .describe(
            "The widget's DockType, 0 to 3 for LeftTop, LeftBottom, RightTop and RightBottom. It is not the "
            "TextDockType, which places the text in the widget.");
    // Only the stored number changes, so a script that wants the widget elsewhere has to move it
    // by other means.
    text.method<&CUINode::SetDockType>("SetDockType", "dockType")
        .describe(
            "Stores a DockType, 0 to 3 for LeftTop, LeftBottom, RightTop and RightBottom; docking moves nothing, and "
            "where the text sits in the widget stays as its layout's TextDockType gives it.");
    text.method<GetColor>("GetColor", "-> red, green, blue")
        .describe("The colour of the letters, each part from 0 to 255.");
    text.method<SetColor>("SetColor", "red, green, blue")
        .describe(
            "Colours the letters, each part from 0 to 255; unlike the SetColor of other widgets, it leaves the widgets "
            "in it as they are.");
    text.method<SetMultiLineEnable>("SetMultiLineEnable", "enabled")
        .describe(
            "With true draws the text as notes are drawn: wrapped at SetMultiTextWidth's width, or at the widget's "
            "when none is set, with `#cRRGGBB` colouring what follows and a backslash and n (`\"\\\\n\"` in Lua) "
            "breaking the line. False draws it plain again.");
    text.method<SetMultiTextWidth>("SetMultiTextWidth", "width")
        .describe(
            "The width in points at which a text drawn with SetMultiLineEnable(true) wraps; 0, the first value, wraps "
            "it at the widget's width.");
    text.method<SetInputCountLimit>("SetInputCountLimit", "limit, countCharacters")
        .describe(
            "Limits what a player types into the field: an insertion that would go beyond limit is refused whole, and "
            "0 or less is no limit. With countCharacters true the limit counts characters; otherwise width, 1 for an "
            "ASCII character and 2 for any other.");
    text.method<&CUIText::SetIMEKeyBoardType>("SetIMEKeyBoardType", "keyboardType")
        .describe(
            "Keeps the kind of keyboard that the field asks for, 1 for digits; the platform has one kind of keyboard, "
            "so a player sees no change.");
    text.method<SetBlinkLabelColor>("SetBlinkLabelColor", "red, green, blue")
        .describe(
            "The colour of the cursor that blinks while a player types into the field, each part from 0 to 255; black "
            "at first.");
    text.method<SetInputMask>("SetInputMask", "masked")
        .describe(
            "With true shows a star for each byte of the text, as for a password, leaving the last character readable "
            "while the player types where it is one byte, as a letter or a digit is; false shows the text again. "
            "Once typing ends every byte is a star, so that no part of a password stays on the screen, and the last "
            "byte of a longer character is a star too, as alone it would show as a broken character.");
    // To close the keyboard and lock the field, call this before SetReadOnly(true), because on a
    // read-only field it does nothing.
    text.method<&CUIText::DetachWithIME>("DetachWithIME")
        .describe(
            "Closes the keyboard, which ends the player's typing into the field; nothing while the field takes no "
            "touches, as when it is read-only, hidden or disabled.");
    // A width of 100 with a height of 0 wraps at 100 and lets the box grow downwards, so no line
    // is cut off.
    text.method<&CUIText::SetDimensions>("SetDimensions", "width, height")
        .describe(
            "Lays the letters out in a box of that size in points: lines wrap at its width and are cut off below its "
            "height, and a side of 0 fits the text.");
    // The length has to be met exactly: an insertion that takes the text from 5 to 8 bytes passes
    // 6 without running its script. Bytes are not the units of SetInputCountLimit, either: two
    // common Chinese characters have width 4 there but are 6 bytes here.
    text.method<&CUIText::AddScriptFunctionOnLength>("AddScriptFunctionOnLength", "length, kind, script")
        .describe(
            "Runs the Lua text when typing brings the field's text to exactly length bytes of UTF-8, for the kind "
            "\"Insert\", or when a deletion leaves it so, for \"Delete\" (a deletion to an empty field runs none). A "
            "second text of the same kind and length replaces the first; any other kind does nothing.");
}

}  // namespace tavimor
