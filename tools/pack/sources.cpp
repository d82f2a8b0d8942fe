#include "pack/sources.h"

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <lua.hpp>

#include "base/files.h"
#include "base/text_encoding.h"
#include "base/utf8.h"
#include "core/table_columns.h"
#include "pack/compile_arena.h"
#include "pack/gbk_text.h"
#include "pack/lua_source.h"
#include "pack/packer.h"
#include "pack/parallel.h"
#include "pack/plain_chunk.h"
#include "pack/script_gbk.h"
#include "pack/table_check.h"

namespace tavimor::pack {
namespace {

// What the packer reads of the folder is refused whole where it is no file, and where an editor has saved it in
// UTF-16, as its mark at the start shows, in which every line would have faults that do not say why.
std::string ReadSource(const std::string& path, std::string_view what) {
    constexpr std::string_view kUtf16Marks[] = {"\xFF\xFE", "\xFE\xFF"};
    if (const auto why = NotAFile(path, what)) throw PackError(path + ": " + *why);
    errno = 0;
    std::optional<std::string> source = ReadTextFile(path);
    if (!source) throw PackError(path + ": cannot be read" + (errno ? std::string(": ") + std::strerror(errno) : ""));
    for (const std::string_view mark : kUtf16Marks) {
        if (source->starts_with(mark)) throw PackError(path + ": is UTF-16, not UTF-8; save it as UTF-8");
    }
    if (source->starts_with(kUtf8ByteOrderMark)) source->erase(0, kUtf8ByteOrderMark.size());
    return std::move(*source);
}

std::string ReadTable(const std::string& path) {
    std::string source = ReadSource(path, "a table");
    if (source.empty())
        throw PackError(path + ": is empty; a table that is left out is packed empty, but an empty file is refused");
    return source;
}

// Lua's message quotes the text near the fault whole, up to the end of its line for a string left open; a long one is
// cut short, as a table's cell is.
std::string CutNearText(const std::string& message) {
    constexpr std::string_view kNear = " near '";
    const size_t near = message.find(kNear);
    if (near == std::string::npos || !message.ends_with('\'')) return message;
    const size_t start = near + kNear.size();
    const ShownText shown = CutShort(std::string_view(message).substr(start, message.size() - start - 1));
    if (!shown.characters) return message;
    return fmt::format("{}'{}' ({} characters)", message.substr(0, near + kNear.size() - 1), shown.text,
                       *shown.characters);
}

// Lua reads a byte outside ASCII that stands outside strings and comments, such as the first of a quote mark pasted
// from a web page, as a token of its own, which no statement takes, and its message quotes that byte alone: the message
// quotes the character that it begins.
std::string QuoteWholeCharacter(std::string message, std::string_view source, Encoding encoding) {
    constexpr std::string_view kNear = " near '";
    const size_t near = message.find(kNear);
    const size_t quoted = near + kNear.size();
    if (near == std::string::npos || message.size() != quoted + 2 || !message.ends_with('\'')) return message;
    const std::optional<size_t> stray = FindStrayByte(source);
    if (!stray || source[*stray] != message[quoted]) return message;
    size_t length = encoding == Encoding::Gbk ? 2 : 1;
    while (encoding == Encoding::Utf8 && *stray + length < source.size() && IsUtf8Continuation(source[*stray + length]))
        ++length;
    return message.replace(quoted, 1, source.substr(*stray, length));
}

// A message names the text near the fault, which may end inside a character; it is cut before. Plain data, most of a
// game's scripts, compiles without fail, and is not compiled.
void CheckSyntax(std::string_view source, Encoding encoding, const std::string& path) {
    if (IsPlainChunk(source)) return;
    thread_local CompileArena arena;
    const CompileArena::State lua = arena.NewState(source.size());
    if (!lua) throw PackError(path + ": not enough memory to compile it");
    // Lua would cut a long name short; under an empty one its message begins with ":line:", but for a limit of the
    // whole chunk, such as its number of constants, which has no line.
    if (luaL_loadbuffer(lua.get(), source.data(), source.size(), "=") == 0) return;
    const std::string message = CutNearText(
        ConvertText(QuoteWholeCharacter(lua_tostring(lua.get(), -1), source, encoding), encoding, Encoding::Utf8).text);
    throw PackError(path + (message.starts_with(':') ? "" : ": ") + message);
}

}  // namespace

std::optional<std::string> NotAFile(const std::string& path, std::string_view what) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::regular) return std::nullopt;
    std::error_code ignored;
    const bool isLink = fs::is_symlink(fs::symlink_status(path, ignored));
    if (error)
        return type == fs::file_type::not_found && isLink ? "is a link to nothing"
                                                          : "cannot be read: " + error.message();
    if (type == fs::file_type::directory && isLink) return "is a link to a folder, which the packer does not follow";
    return fmt::format("is {}, not {}", KindOf(type), what);
}

std::vector<TableColumnsView> DeclarationsOf(std::string_view table) {
    std::vector<TableColumnsView> declarations;
    for (const TableDeclaration& declaration : DeclaredTables()) {
        if (declaration.file == table) declarations.push_back(declaration.columns);
    }
    return declarations;
}

ConvertedTable ConvertTable(const std::string& path, std::span<const TableColumnsView> declarations) {
    const std::string source = ReadTable(path);
    TableCheckResult check = CheckTable(source, path, declarations);
    ConvertedText gbk = ConvertText(source, Encoding::Utf8, Encoding::Gbk);
    return {gbk.complete && !gbk.text.empty() ? std::move(gbk.text) : kEmptyTable,
            std::move(check.rowLines),
            std::move(check.rowIds),
            std::move(check.movedRows),
            std::move(check.faults),
            gbk.complete && check.columnsKnown,
            std::move(check.missingColumn),
            std::move(check.notes)};
}

std::string ConvertScript(const std::string& path) {
    std::string read = ReadSource(path, "a script");
    // Most scripts are ASCII, which is the same in UTF-8 and GBK, and which GBK lacks nothing of.
    const bool ascii = IsAscii(read);
    if (!ascii && IsGbkRatherThanUtf8(read)) throw PackError(path + ": " + std::string(kSavedInGbk));
    std::string utf8 = ascii ? std::move(read) : MarkLackingInComments(read);
    if (const auto fault = ascii ? std::nullopt : FindGbkFault(utf8)) {
        throw PackError(fmt::format("{}:{}: the line {}", path, LineAt(utf8, fault->offset), DescribeGbkFault(*fault)));
    }
    // What the author wrote must load, and so must what the game reads, where that is other bytes: a script in ASCII
    // is the same in both, and a second compile could say nothing that the first did not.
    CheckSyntax(utf8, Encoding::Utf8, path);
    if (ascii) return utf8.empty() ? "\n" : std::move(utf8);  // nothing at all cannot be enciphered
    const std::string source = ScriptToGbk(utf8);
    if (source != utf8) CheckSyntax(source, Encoding::Gbk, path);
    return source.empty() ? "\n" : source;
}

std::vector<ConvertedScript> ConvertScripts(const std::vector<std::string>& paths, unsigned jobs) {
    std::vector<ConvertedScript> scripts(paths.size());
    ForEachInParallel(paths.size(), jobs, [&](size_t index) {
        try {
            scripts[index].text = ConvertScript(paths[index]);
        } catch (const PackError& error) {
            scripts[index].faults = error.faults;
        }
    });
    return scripts;
}

}  // namespace tavimor::pack
