#include "pack/game_files.h"

#include <fmt/format.h>

#include "pack/other_tools.h"
#include "pack/packer.h"
#include "pack/sources.h"

namespace tavimor::pack {

namespace fs = std::filesystem;

std::optional<std::string> FolderFault(const fs::path& path, std::string_view what) {
    std::error_code error;
    if (fs::is_directory(path, error)) return std::nullopt;
    return NotAFile(path, what).value_or(fmt::format("is a file, not {}", what));
}

std::map<std::string, std::string> ListFiles(const fs::path& folder, std::string_view extension, Listed listed) {
    std::map<std::string, std::string> files;
    if (!fs::exists(fs::symlink_status(folder))) return files;
    if (const auto why = FolderFault(folder, "a folder")) throw PackError(folder.string() + ": " + *why);
    std::error_code error;
    fs::path reading = folder;  // the folder that a failure of the next step is in, or will open
    // Each path that the listing gives is the folder's followed by the name within it.
    const size_t prefix = folder.native().size() + (folder.native().ends_with('/') ? 0 : 1);
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const bool isFolder = entry->symlink_status().type() == fs::file_type::directory;
        reading = isFolder ? entry->path() : entry->path().parent_path();
        const std::string name = entry->path().native().substr(prefix);
        if (("/" + name).find("/.") != std::string::npos) continue;
        if (!isFolder && LeftBySystem(entry->path().filename().string())) continue;  // noted once, by the pack
        if (isFolder) {
            if (listed != Listed::AllNamed || !name.ends_with(extension)) continue;
            entry.disable_recursion_pending();
            reading = entry->path().parent_path();
        }
        files[name] = entry->path();
    }
    if (error) throw PackError(fmt::format("{}: cannot be read: {}", reading.string(), error.message()));
    return files;
}

std::map<std::string, std::string> ListSources(const fs::path& folder, std::string_view extension, Listed listed) {
    std::map<std::string, std::string> sources;
    for (const auto& [name, path] : ListFiles(folder, extension, listed)) {
        if (name.ends_with(extension)) sources[name.substr(0, name.size() - extension.size())] = path;
    }
    return sources;
}

}  // namespace tavimor::pack
