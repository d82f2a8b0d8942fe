/*
 * Cuts paths at their last separator, and checks relative ones part by part.
 */
#include "base/file_names.h"

#include <algorithm>

#include "base/text.h"

namespace tavimor {

std::string SplitFileName(std::string_view path, std::string* folder) {
    const size_t separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) return std::string(path);
    // Copied out before `*folder` is assigned, because `path` may be a view of that very string.
    std::string name(path.substr(separator + 1));
    if (folder) *folder = path.substr(0, separator + 1);
    return name;
}

std::string StripFolderAndExtension(std::string_view path, std::string* folder) {
    const std::string name = SplitFileName(path, folder);
    // "a.tar.gz" gives "a.tar"; without a dot, rfind returns npos and the whole name stays.
    return name.substr(0, name.rfind('.'));
}

bool StaysInsideFolder(std::string_view path) {
    std::vector<std::string> parts;
    CMethod::splitString(path, parts, '/', '\\');
    return path.find('\0') == std::string_view::npos && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

}  // namespace tavimor
