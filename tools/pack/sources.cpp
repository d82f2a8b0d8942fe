#include "pack/sources.h"

#include <algorithm>
#include <charconv>
#include <lua.hpp>
#include <memory>

#include "base/files.h"
#include "base/log.h"
#include "base/text_encoding.h"
#include "pack/packer.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

std::string ReadAsGbk(const std::string& path) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> source = ReadTextFile(path);
    if (!source) throw PackError(path + ": cannot be read");
    if (source->starts_with(kByteOrderMark)) source->erase(0, kByteOrderMark.size());

    ConvertedText gbk = ConvertText(*source, Encoding::Utf8, Encoding::Gbk);
    if (gbk.complete) return std::move(gbk.text);
    const auto line = std::count(gbk.text.begin(), gbk.text.end(), '\n') + 1;
    throw PackError(fmt::format("{}:{}: not UTF-8, or a character that GBK lacks", path, line));
}

template <class Number>
bool Holds(std::string_view field) {
    Number number{};
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number);
    return field.empty() || (read.ec == std::errc() && read.ptr == field.data() + field.size());
}

void AddTypes(std::string_view line, std::vector<EnumTabEleType>& types, const std::string& place) {
    while (!line.empty()) {
        const std::string_view word = TakeTableField(line);
        if (word.empty()) continue;
        if (!ColumnTypeNamed(word)) {
            throw PackError(
                fmt::format("{}: \"{}\" is not INT, FLOAT or STRING (types follow every line that begins with #)",
                            place, ConvertText(word, Encoding::Gbk, Encoding::Utf8).text));
        }
        types.push_back(*ColumnTypeNamed(word));
    }
}

void CheckRecord(std::string_view line, const std::vector<EnumTabEleType>& types, const std::string& place) {
    for (size_t column = 0; column < types.size(); ++column) {
        const std::string_view field = TakeTableField(line);
        if ((types[column] == EnumTabEleType::Int && !Holds<int32_t>(field)) ||
            (types[column] == EnumTabEleType::Float && !Holds<float>(field))) {
            LogWarning("{}: field {} is not a number of its column's type", place, column + 1);
        }
    }
    if (line.find_first_not_of('\t') != std::string_view::npos) LogWarning("{}: more fields than columns", place);
}

// The length of the long string or comment that the text begins with; 0 when it begins with neither.
size_t VerbatimLength(std::string_view text) {
    const size_t start = text.starts_with("--") ? 2 : 0;
    const size_t second = text.substr(start).starts_with('[') ? text.find_first_not_of('=', start + 1) : text.size();
    const bool isLong = second < text.size() && text[second] == '[';
    if (!isLong && start == 0) return 0;
    const std::string end = isLong ? ']' + std::string(second - start - 1, '=') + ']' : "\n";
    const size_t found = text.find(end, start);
    return found == std::string_view::npos ? text.size() : found + end.size();
}

// The second byte of some GBK characters is a backslash, which in a quoted string would begin an escape.
std::string EscapeTrailBytes(std::string_view source) {
    std::string escaped;
    char quote = 0;
    while (!source.empty()) {
        const char first = source.front();
        const bool wide = first & 0x80;
        const size_t length = quote ? (wide || first == '\\' ? 2 : 1) : std::max<size_t>(VerbatimLength(source), 1);
        const std::string_view token = source.substr(0, length);
        escaped += token;
        if (quote && wide && token.back() == '\\') escaped += '\\';
        if ((first == '"' || first == '\'') && (!quote || quote == first)) quote = quote ? 0 : first;
        source.remove_prefix(token.size());
    }
    return escaped;
}

void CheckSyntax(std::string_view source, const std::string& path) {
    const std::unique_ptr<lua_State, decltype(&lua_close)> lua(luaL_newstate(), lua_close);
    // Lua would cut a long name short; under an empty one its message begins with ":line:".
    if (luaL_loadbuffer(lua.get(), source.data(), source.size(), "=") == 0) return;
    throw PackError(path + ConvertText(lua_tostring(lua.get(), -1), Encoding::Gbk, Encoding::Utf8).text);
}

}  // namespace

std::string ConvertTable(const std::string& path) {
    const std::string text = ReadAsGbk(path);
    std::vector<EnumTabEleType> types;
    for (TableLines lines(text); lines.Next();) {
        const std::string place = fmt::format("{}:{}", path, lines.Number());
        if (lines.Kind() == TableLineKind::Types) AddTypes(lines.Line(), types, place);
        if (lines.Kind() == TableLineKind::Data) CheckRecord(lines.Line(), types, place);
    }
    return text.empty() ? kEmptyTable : text;
}

std::string ConvertScript(const std::string& path) {
    const std::string source = EscapeTrailBytes(ReadAsGbk(path));
    CheckSyntax(source, path);
    return source.empty() ? "\n" : source;  // nothing at all cannot be enciphered
}

}  // namespace tavimor::pack
