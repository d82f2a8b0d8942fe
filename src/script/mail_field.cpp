// The field in which a new mail is typed. It lies above all windows and is found again by its tag.

#include "base/text.h"
#include "engine/lua/script_class.h"
#include "engine/text/text_field.h"
#include "windows/window_manager.h"

namespace tavimor {
namespace {

using engine::TextField;

// The tag is the only handle on the field, as no pointer to it is kept between calls. Showing,
// finding and hiding must all use it, and no other child of the root layer may have it.
constexpr int kFieldTag = 9527;
// Children of a layer are drawn in rising z-order, so the field covers the windows only while
// theirs stay below this number.
constexpr int kFieldZOrder = 100000;
constexpr float kLeftMargin = 5;
constexpr std::string_view kDefaultFont = "微软雅黑";

// Can be null, so each user tests it before use.
engine::Layer* Root() { return CUIWindowManager::SharedManager()->GetUIRootLayer(); }

// The cast gives null for a child that has the tag but is no text field. Callers thus need a
// single test for a missing root, a missing field and a wrong type.
TextField* FindField() { return Root() ? dynamic_cast<TextField*>(Root()->getChildByTag(kFieldTag)) : nullptr; }

void ShowField(int32_t width, int32_t height, int32_t x, int32_t y, lua::TextOrNil font, int32_t fontSize,
               int32_t limit, int32_t /*unused*/, int32_t, int32_t) {
    if (!Root()) return;
    // This reference ends with the function. The field lives on because the root layer holds it
    // once it is added as a child.
    const auto field = engine::makeRef<TextField>();
    field->setStyle({.fontName = std::string(font.value_or(kDefaultFont)),
                     .fontSize = static_cast<float>(fontSize),
                     .box = {static_cast<float>(width), static_cast<float>(height)},
                     .align = engine::TextAlign::Left});
    field->setInputCountLimit(limit);
    // The place is given in world coordinates, while a child is placed in those of its parent. The
    // margin is added before the conversion: an x of 100 is converted as 105.
    field->setPosition(Root()->convertToNodeSpace({static_cast<float>(x) + kLeftMargin, static_cast<float>(y)}));
    Root()->addChild(field.get(), kFieldZOrder, kFieldTag);
}

void HideField() {
    if (Root()) Root()->removeChildByTag(kFieldTag);
}

void SetEditing(bool editing) {
    TextField* field = FindField();
    if (!field) return;
    editing ? field->attachWithIME() : field->detachWithIME();
    field->hideBlinkLabel();
}

lua::Results GetText() {
    const TextField* field = FindField();
    if (!field) return {};
    // The field holds UTF-8, the scripts work with the multibyte encoding. The length is taken
    // after the conversion, so two Chinese characters count 4 bytes and not the 6 of UTF-8.
    const std::string text = CMethod::utf8_to_mbcs(field->getText());
    return {text, text.size()};
}

void SetText(std::string_view text) {
    // The reverse of the conversion in GetText, so a text read there can be written back here.
    if (TextField* field = FindField()) field->setText(CMethod::mbcs_to_utf8(text));
}

}  // namespace

void RegisterMailFieldFunctions(ScriptClass& global) {
    global
        .def<ShowField>("ShowSendMailTextViewQVD",
                        "width, height, x, y, font, fontSize, inputLimit, unused1, unused2, unused3")
        .describe(
            "Shows a field above all windows in which the player types a new mail: its size, its place (5 pixels to "
            "the right of x, y), its font (nil: the default font) and size, and the most input that it takes. The "
            "keyboard opens only with SetTextViewEditQVD; the last three numbers are not read.");
    global.def<HideField>("HideSendMailTextViewQVD")
        .describe("Removes the mail field; takes any arguments, or none.")
        .skipSelfTest();
    // Needs a field on screen, so ShowSendMailTextViewQVD comes first.
    global.def<SetEditing>("SetTextViewEditQVD", "isEditing")
        .describe("Opens (true) or closes (false) the keyboard for the mail field. Without a field, nothing.");
    global.def<GetText>("GetTextViewTextQVD", "-> text, length")
        .describe("The text typed into the mail field and its length in bytes (2 for each Chinese character).");
    global.def<SetText>("SetTextViewTextQVD", "text").describe("Sets the text of the mail field.");
}

}  // namespace tavimor
