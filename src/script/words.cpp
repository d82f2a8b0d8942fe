/*
 * Makes the text helpers callable from scripts by registering each one on the script class that
 * the caller passes in, with a signature text and a description. The two banned-word functions
 * reach the shared filter manager through small lambdas, while the others are bound directly as
 * template arguments. Nothing is kept here between calls.
 */
#include "core/number_list.h"
#include "core/word_filter.h"
#include "crypto/digest.h"
#include "engine/lua/script_class.h"

// Filtering, shortening, splitting and digesting texts.
namespace tavimor {
namespace {

// Looked up at each call, so registering the functions does not touch the manager yet. The pointer
// is used unchecked: the manager has to exist by the time a script filters a text.
const CWordFilterManager& Filter() { return *CWordFilterManager::sharedWordFilterManager(); }

// Every byte of `separators` separates, and no piece is empty, except the single one of a text without pieces.
std::vector<std::string_view> GetSplitStr(std::string_view text, std::string_view separators) {
    // For the separators ",;" the text "a,;b" gives "a" and "b".
    std::vector<std::string_view> pieces = SplitPieces(text, separators);
    // The view points at a literal, which outlives the function. Thanks to it, a script that
    // assigns the first result gets a string rather than nil, even for a text such as ",,".
    if (pieces.empty()) pieces.emplace_back("");
    return pieces;
}

}  // namespace

void RegisterWordFunctions(ScriptClass& global) {
    global
        .def("GetHaveSensitiveWords", "text -> hasBannedWord",
             [](std::string_view text) { return Filter().checkText(text); })
        .describe("Whether the text holds a word of the banned-words table, as for a player's name or a mail.");
    global
        .def("ReplaceSensitiveWords", "text -> text",
             [](const std::string& text) { return Filter().replaceText(text, '*'); })
        .describe("The text with each banned word overwritten by one \"*\" per byte, so that its length stays.");
    global.def<CWordFilterManager::makeNameShort>("ReplaceLongName", "name, length -> name")
        .describe(
            "A name longer than length bytes cut before its first space (not its first byte), then to length "
            "bytes as by GetShortName, with \"...\" after it; a name that fits, or a length below 1, comes "
            "back unchanged.");
    global.def<CWordFilterManager::GetShortText>("GetShortName", "text, length -> text")
        .describe(
            "The text cut after the character at which it reaches length bytes, never within a two-byte "
            "character, so it may be a byte longer; no \"...\" is added.");
    global.def<GetSplitStr>("GetSplitStr", "text, separators -> pieces...")
        .describe(
            "The pieces of the text between any of the separator characters, one result each, without empty "
            "pieces; a text of only separators, or \"\", gives one \"\".");
    global.def<CMethod::GetBufferMD5>("GetBufferMD5", "text -> digest")
        .describe("The MD5 digest of the text's bytes, as 32 upper-case hexadecimal digits.");
}

}  // namespace tavimor
