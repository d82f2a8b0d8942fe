#include "pack/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <lua.hpp>
#include <memory>

#include "base/files.h"
#include "base/text_encoding.h"
#include "pack/lua_source.h"
#include "pack/packer.h"
#include "pack/table_check.h"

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

ConvertedTable ConvertTable(const std::string& path) {
    const std::string text = ReadAsGbk(path);
    TableCheckResult check = CheckTable(text, path);
    if (!check.faults.empty()) throw PackError(check.faults);
    return {text.empty() ? kEmptyTable : text, std::move(check.rowLines)};
}

std::string ConvertScript(const std::string& path) {
    const std::string source = EscapeTrailBytes(ReadAsGbk(path));
    CheckSyntax(source, path);
    return source.empty() ? "\n" : source;  // nothing at all cannot be enciphered
}

}  // namespace tavimor::pack
