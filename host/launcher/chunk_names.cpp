#include "launcher/chunk_names.h"

#include "base/files.h"
#include "base/script_names.h"

namespace tavimor::launcher {
namespace {

constexpr std::string_view kChunkStart = "[string \"";
constexpr std::string_view kChunkEnd = "\"]";

}  // namespace

ChunkNames::ChunkNames(std::string_view list) {
    for (ScriptName& name : ParseScriptNames(list)) paths_.emplace(std::move(name.digest), std::move(name.path));
}

ChunkNames ChunkNames::Beside(const std::string& archive) {
    if (archive.empty()) return {};
    return ChunkNames(ReadTextFile(ScriptNamesPath(archive)).value_or(""));
}

std::string ChunkNames::Restore(std::string_view text) const {
    std::string restored;
    for (size_t start = text.find(kChunkStart); start != std::string_view::npos; start = text.find(kChunkStart)) {
        const size_t digest = start + kChunkStart.size();
        const size_t end = text.find(kChunkEnd, digest);
        const auto path = end == std::string_view::npos ? paths_.end() : paths_.find(text.substr(digest, end - digest));
        if (path == paths_.end()) {
            restored.append(text.substr(0, digest));
            text.remove_prefix(digest);
        } else {
            restored.append(text.substr(0, start)).append(path->second);
            text.remove_prefix(end + kChunkEnd.size());
        }
    }
    return restored.append(text);
}

}  // namespace tavimor::launcher
