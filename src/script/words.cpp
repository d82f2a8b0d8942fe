#include "core/number_list.h"
#include "core/word_filter.h"
#include "crypto/digest.h"
#include "engine/lua/script_class.h"

// Filtering, shortening, splitting and digesting texts.
namespace tavimor {
namespace {

const CWordFilterManager& Filter() { return *CWordFilterManager::sharedWordFilterManager(); }

// Every byte of `separators` separates, and no piece is empty, except the single one of a text without pieces.
std::vector<std::string_view> GetSplitStr(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces = SplitPieces(text, separators);
    if (pieces.empty()) pieces.emplace_back("");
    return pieces;
}

}  // namespace

void RegisterWordFunctions(ScriptClass& global) {
    global.def("GetHaveSensitiveWords", "text -> hasBannedWord",
               [](std::string_view text) { return Filter().checkText(text); });
    global.def("ReplaceSensitiveWords", "text -> text",
               [](const std::string& text) { return Filter().replaceText(text, '*'); });
    global.def<CWordFilterManager::makeNameShort>("ReplaceLongName", "name, length -> name");
    global.def<CWordFilterManager::GetShortText>("GetShortName", "text, length -> text");
    global.def<GetSplitStr>("GetSplitStr", "text, separators -> pieces...");
    global.def<CMethod::GetBufferMD5>("GetBufferMD5", "text -> digest");
}

}  // namespace tavimor
