#include "launcher/chunk_names.h"

#include <lua.hpp>

#include "base/files.h"
#include "base/script_names.h"
#include "base/text.h"
#include "base/text_encoding.h"

namespace tavimor::launcher {
namespace {

constexpr std::string_view kChunkStart = "[string \"";
constexpr std::string_view kChunkEnd = "\"]";
// Lua shows no more bytes of a chunk name than this, and "..." after a name that it cuts.
constexpr size_t kShownChunkLength = LUA_IDSIZE - sizeof(" [string \"...\"] ");
constexpr std::string_view kCut = "...";

// The package finds a module's file with ASCII case ignored.
std::string Folded(std::string chunk) {
    CMethod::ConverToLowercase(chunk);
    return chunk;
}

// As Lua shows the chunk name.
std::string Cut(std::string chunk) {
    if (chunk.size() <= kShownChunkLength) return chunk;
    chunk.resize(kShownChunkLength);
    return chunk.append(kCut);
}

}  // namespace

ChunkNames::ChunkNames(std::string_view list) {
    for (ScriptName& name : ParseScriptNames(list)) {
        if (IsModule(name))
            AddModule(name.chunk, name.path);
        else
            scripts_.emplace(std::move(name.chunk), std::move(name.path));
    }
}

// Lua cuts the GBK name, which a message box then gives in UTF-8, unless the cut has split a character.
void ChunkNames::AddModule(const std::string& chunk, const std::string& path) {
    const auto add = [&](const std::string& shown) {
        const auto [entry, added] = modules_.emplace(shown, path);
        if (!added && entry->second != path) entry->second.reset();
    };
    const ConvertedText gbk = ConvertText(chunk, Encoding::Utf8, Encoding::Gbk);
    if (!gbk.complete) return;  // No script can require it.
    const std::string shown = Cut(gbk.text);
    add(Folded(shown));
    if (const ConvertedText utf8 = ConvertText(shown, Encoding::Gbk, Encoding::Utf8); utf8.complete)
        add(Folded(utf8.text));
}

std::optional<std::string_view> ChunkNames::PathOf(std::string_view chunk) const {
    if (const auto script = scripts_.find(chunk); script != scripts_.end()) return script->second;
    const auto module = modules_.find(Folded(std::string(chunk)));
    if (module == modules_.end() || !module->second) return std::nullopt;
    return *module->second;
}

ChunkNames ChunkNames::Beside(const std::string& archive) {
    if (archive.empty()) return {};
    return ChunkNames(ReadTextFile(ScriptNamesPath(archive)).value_or(""));
}

std::string ChunkNames::Restore(std::string_view text) const {
    std::string restored;
    for (size_t start = text.find(kChunkStart); start != std::string_view::npos; start = text.find(kChunkStart)) {
        const size_t chunk = start + kChunkStart.size();
        const size_t end = text.find(kChunkEnd, chunk);
        const std::optional<std::string_view> path =
            end == std::string_view::npos ? std::nullopt : PathOf(text.substr(chunk, end - chunk));
        if (!path) {
            restored.append(text.substr(0, chunk));
            text.remove_prefix(chunk);
        } else {
            restored.append(text.substr(0, start)).append(*path);
            text.remove_prefix(end + kChunkEnd.size());
        }
    }
    return restored.append(text);
}

}  // namespace tavimor::launcher
