#include "pack/script_gbk.h"

#include <algorithm>

#include "base/text_encoding.h"
#include "pack/gbk_text.h"
#include "pack/lua_source.h"

// A GBK character's second byte may be any of "[", "\" and "]", and then means something to Lua where it stands.
// In UTF-8 no byte of a character is ASCII, so the script is taken apart in UTF-8 and converted piece by piece.
namespace tavimor::pack {
namespace {

std::string ToGbk(std::string_view utf8) { return ConvertText(utf8, Encoding::Utf8, Encoding::Gbk).text; }

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

// Up to the closing quote, or up to the end of the line where Lua finds none. An escaped line break, CR LF as one,
// stays in the string.
size_t QuotedLength(std::string_view text) {
    size_t index = 1;
    while (index < text.size() && text[index] != text.front() && !IsLineBreak(text[index])) {
        // Past the escaped character, or past the whole of an escaped line break.
        if (text[index] == '\\' && index + 1 < text.size())
            index += std::max<size_t>(LineBreakLength(text.substr(index + 1)), 1);
        ++index;
    }
    return index < text.size() && text[index] == text.front() ? index + 1 : index;
}

// A second byte that is a backslash is doubled, or it would begin an escape.
std::string QuotedToGbk(std::string_view utf8) {
    const std::string gbk = ToGbk(utf8);
    std::string escaped;
    for (size_t index = 0; index < gbk.size(); ++index) {
        escaped += gbk[index];
        if (!IsGbkLeadByte(gbk[index]) || index + 1 == gbk.size()) continue;
        escaped += gbk[++index];
        if (gbk[index] == '\\') escaped += '\\';
    }
    return escaped;
}

// Whether Lua reads the content whole between brackets of the level: no closing bracket of the level ends it early,
// and at level 0 no opening one nests in it.
bool HoldsWhole(std::string_view content, int level) {
    const std::string closing = ']' + std::string(static_cast<size_t>(level), '=') + ']';
    const std::string closed = std::string(content) + closing;
    return closed.find(closing) == content.size() && (level > 0 || content.find("[[") == std::string_view::npos);
}

// A text whose GBK form its brackets would not hold goes between those of the lowest level that holds it, which keeps
// its value and its lines. One left open, which the syntax check refuses, is converted as it stands.
std::string VerbatimToGbk(const Verbatim& verbatim) {
    const std::string content = ToGbk(verbatim.content);
    if (verbatim.closing.empty() || HoldsWhole(content, verbatim.level))
        return std::string(verbatim.opening) + content + std::string(verbatim.closing);
    int level = 0;
    while (!HoldsWhole(content, level)) ++level;
    const std::string equals(static_cast<size_t>(level), '=');
    const std::string_view start = verbatim.IsComment() ? "--[" : "[";
    return std::string(start) + equals + '[' + content + ']' + equals + ']';
}

// The length of the piece that the text begins with: a comment or long string, a quoted string, or code up to the next
// piece that may be one of those.
size_t PieceLength(std::string_view utf8, const std::optional<Verbatim>& verbatim) {
    if (verbatim) return verbatim->Length();
    if (utf8.front() == '"' || utf8.front() == '\'') return QuotedLength(utf8);
    const auto mayBegin = [](char c) { return c == '-' || c == '[' || c == '"' || c == '\''; };
    return static_cast<size_t>(std::find_if(utf8.begin() + 1, utf8.end(), mayBegin) - utf8.begin());
}

std::string MarkLacking(std::string_view utf8) {
    std::string marked(utf8);
    for (size_t from = 0; from < marked.size();) {
        const std::optional<GbkFault> fault = FindGbkFault(std::string_view(marked).substr(from));
        // A text that is not UTF-8 is refused later as it stands.
        if (!fault || fault->character.empty()) break;
        marked.replace(from + fault->offset, fault->character.size(), "?");
        from += fault->offset + 1;
    }
    return marked;
}

}  // namespace

std::string MarkLackingInComments(std::string_view utf8) {
    std::string marked;
    while (!utf8.empty()) {
        const std::optional<Verbatim> verbatim = FindVerbatim(utf8);
        const size_t length = PieceLength(utf8, verbatim);
        if (verbatim && verbatim->IsComment()) {
            marked.append(verbatim->opening).append(MarkLacking(verbatim->content)).append(verbatim->closing);
        } else {
            marked.append(utf8.substr(0, length));
        }
        utf8.remove_prefix(length);
    }
    return marked;
}

std::string ScriptToGbk(std::string_view utf8) {
    std::string gbk;
    while (!utf8.empty()) {
        const std::optional<Verbatim> verbatim = FindVerbatim(utf8);
        const std::string_view piece = utf8.substr(0, PieceLength(utf8, verbatim));
        if (verbatim) {
            gbk += VerbatimToGbk(*verbatim);
        } else if (piece.front() == '"' || piece.front() == '\'') {
            gbk += QuotedToGbk(piece);
        } else {
            gbk += ToGbk(piece);
        }
        utf8.remove_prefix(piece.size());
    }
    return gbk;
}

}  // namespace tavimor::pack
