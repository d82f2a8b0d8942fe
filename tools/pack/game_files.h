#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The first stage of the pack: finding the files of the game folder.
namespace tavimor::pack {

// What a listing holds besides files and the other entries that are no folder: for tables, also a folder with the
// extension, which reading then refuses, so that a folder that is named as a table is not left out unsaid.
enum class Listed { Files, AllNamed };

// Why the path is not `what`, a folder to list; nothing when it is one.
std::optional<std::string> FolderFault(const std::filesystem::path& path, std::string_view what);

// Whether a listed entry is a folder itself rather than a link to one, as the listing of its folder says, which only a
// file system that says nothing of its entries' kinds makes look at the entry.
bool IsFolder(const std::filesystem::directory_entry& entry);

// The entries below a folder that are no folder of its own, by their names in it: files, and the links, FIFOs and
// devices that reading them refuses (NotAFile), so that none is left out unsaid. A link to a folder is not followed.
// Hidden files are not the game's. A folder that is missing holds nothing; one that is something else, or that cannot
// be read, is refused, as what it holds would be left out unsaid.
std::map<std::string, std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension = {},
                                             Listed listed = Listed::Files);

// The same for the files with one extension, named without it.
std::map<std::string, std::string> ListSources(const std::filesystem::path& folder, std::string_view extension,
                                               Listed listed = Listed::Files);

}  // namespace tavimor::pack
