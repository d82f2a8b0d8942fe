/*
 * Gives scripts helpers for reading a colour from text, cutting text into pieces and testing for
 * digits; the work is done in CMethod, and the functions here lay its answers out as separate Lua
 * values.
 */
#include "base/text.h"

#include "engine/lua/script_class.h"
#include "resources/ui_text.h"

namespace tavimor {
namespace {

lua::Results ColorFromString(std::string_view text) {
    const engine::Color3 color = CMethod::colorFromString(text);
    return {color.r, color.g, color.b};
}

lua::Results GetStringComponentsSeperatededByChar(int32_t separator, std::string_view text) {
    std::vector<std::string> pieces;
    // The cast keeps only the low eight bits of the number, so 300 cuts at the same byte as 44,
    // the comma.
    CMethod::splitString(text, pieces, static_cast<char>(separator));
    // The count leads, so a script knows how many values follow: "a,b,,c," cut at 44 gives 4, "a",
    // "b", "", "c".
    return lua::Results{pieces.size()}.addEach(pieces);
}

}  // namespace

void RegisterTextFunctions(ScriptClass& global) {
    global.def<ColorFromString>("ColorFromString", "text -> red, green, blue")
        .describe(
            "The colour of a text of six hexadecimal digits RRGGBB, without \"#\", each 0 to 255; a text "
            "shorter than six gives white, 255, 255, 255.");
    global
        .def<GetStringComponentsSeperatededByChar>("GetStringComponentsSeperatededByChar",
                                                   "separator, text -> count, pieces...")
        .describe(
            "Cuts the text at each byte whose code is separator (44 for a comma) and at the byte 255: first "
            "the count, then the pieces. Two separators in a row give an empty piece; a last one gives none.");
    global.def<CMethod::IsAllDigits>("GetIsPureNumber", "text -> isNumber")
        .describe("True when every character of the text is a digit 0 to 9, also for \"\"; false for \"-5\".");
}

}  // namespace tavimor
