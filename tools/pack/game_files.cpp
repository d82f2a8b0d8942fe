/*
 * Lists what lies below a folder as a sorted map from the name within it to the full path, passing
 * over hidden entries and those that LeftBySystem picks out. ListSources builds on ListFiles,
 * keeping one extension and cutting it off the names. A listing that fails midway throws
 * PackError, so a caller never takes part of a folder for the whole.
 */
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

// is_directory follows links, so the link test is needed to keep linked folders out.
bool IsFolder(const fs::directory_entry& entry) { return !entry.is_symlink() && entry.is_directory(); }

std::map<std::string, std::string> ListFiles(const fs::path& folder, std::string_view extension, Listed listed) {
    std::map<std::string, std::string> files;
    // The link itself is looked at, so a dangling one is not taken for a missing folder but
    // refused below.
    if (!fs::exists(fs::symlink_status(folder))) return files;
    if (const auto why = FolderFault(folder, "a folder")) throw PackError(folder.string() + ": " + *why);
    std::error_code error;
    // Each path that the listing gives is the folder's followed by the name within it.
    const size_t prefix = folder.native().size() + (folder.native().ends_with('/') ? 0 : 1);
    std::string last;      // the path of the latest entry, in whose folder, or in which, a failure of the next step is
    bool entered = false;  // whether the next step goes into it
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error)) {
        const bool isFolder = IsFolder(*entry);
        last = entry->path().native();
        // Set before the skips below, as a hidden folder is still walked and only its entries are
        // dropped.
        entered = isFolder;
        const std::string_view name = std::string_view(last).substr(prefix);
        const std::string_view filename = name.substr(name.rfind('/') + 1);
        if (name.starts_with('.') || name.find("/.") != std::string_view::npos) continue;
        if (!isFolder && LeftBySystem(filename)) continue;  // noted once, by the pack
        if (isFolder) {
            if (listed != Listed::AllNamed || !name.ends_with(extension)) continue;
            entry.disable_recursion_pending();
            entered = false;
        }
        files.emplace(name, last);
    }
    if (error) {
        // If the step after the file `a/b.txt` fails, `a` is named; after a folder being entered,
        // that folder.
        const fs::path reading = last.empty() ? folder : entered ? fs::path(last) : fs::path(last).parent_path();
        throw PackError(fmt::format("{}: cannot be read: {}", reading.string(), error.message()));
    }
    return files;
}

std::map<std::string, std::string> ListSources(const fs::path& folder, std::string_view extension, Listed listed) {
    std::map<std::string, std::string> sources;
    for (const auto& [name, path] : ListFiles(folder, extension, listed)) {
        // ListFiles applies the extension to folders alone, so files are filtered here.
        if (name.ends_with(extension)) sources[name.substr(0, name.size() - extension.size())] = path;
    }
    return sources;
}

}  // namespace tavimor::pack
