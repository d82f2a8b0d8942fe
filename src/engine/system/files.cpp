/*
 * Reads content by name through the installed hook or, without one, from disk or the app archive,
 * and keeps the paths the platform supplies.
 */
#include "engine/system/files.h"

#include <utility>

#include "base/files.h"

namespace tavimor::engine {

Files& Files::shared() {
    static auto* files = new Files;
    return *files;
}

void Files::setArchivePath(std::string path) {
    archive_ = ZipArchive(path);
    archivePath_ = std::move(path);
}

void Files::setWritableFolder(std::string folder) {
    // An empty folder stays empty, since a lone slash would mean the disk's root.
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    writableFolder_ = std::move(folder);
}

std::optional<Bytes> Files::read(const std::string& name) const {
    if (hooks_.read) return hooks_.read(name);
    return name.starts_with('/') ? ReadFile(name) : archive_.read("assets/" + name);
}

std::optional<Bytes> Files::readQuietly(const std::string& name) {
    const bool notify = std::exchange(popupNotify_, false);
    auto content = read(name);
    // Restores the earlier value rather than true, so a caller's own silence survives.
    popupNotify_ = notify;
    return content;
}

std::string Files::fullPath(const std::string& name) const { return hooks_.resolve ? hooks_.resolve(name) : name; }

}  // namespace tavimor::engine
