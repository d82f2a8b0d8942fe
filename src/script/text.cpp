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
    CMethod::splitString(text, pieces, static_cast<char>(separator));
    return lua::Results{pieces.size()}.addEach(pieces);
}

}  // namespace

void RegisterTextFunctions(ScriptClass& global) {
    global.def<ColorFromString>("ColorFromString", "text -> red, green, blue");
    global.def<GetStringComponentsSeperatededByChar>("GetStringComponentsSeperatededByChar",
                                                     "separator, text -> count, pieces...");
    global.def<CMethod::IsAllDigits>("GetIsPureNumber", "text -> isNumber");
}

}  // namespace tavimor
