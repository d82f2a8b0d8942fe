#include "launcher/chunk_names.h"

#include "base/files.h"
#include "base/script_names.h"

namespace tavimor::launcher {
namespace {

constexpr std::string_view kChunkStart = "[string \"";
constexpr std::string_view kChunkEnd = "\"]";
constexpr size_t kDigestLength = 32;

bool IsDigest(std::string_view digest) {
    return digest.size() == kDigestLength && digest.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}

}  // namespace

ChunkNames::ChunkNames(std::string_view list) {
    // A last line without its line feed may have been cut short, so it is skipped too.
    for (size_t end = list.find('\n'); end != std::string_view::npos; end = list.find('\n')) {
        const std::string_view line = list.substr(0, end);
        list.remove_prefix(end + 1);
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) continue;
        const std::string_view digest = line.substr(0, tab);
        const std::string_view path = line.substr(tab + 1);
        if (IsDigest(digest) && FitsScriptNames(path)) paths_.emplace(digest, path);
    }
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
