#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files that systems, editors and other tools leave in a game folder, which the game never reads.
namespace tavimor::pack {

// Why a file of this name, without its folders, is left out of the archive: a system's picture cache or folder
// settings, or an editor's backup; nothing for any other.
std::optional<std::string_view> LeftBySystem(std::string_view name);

// A line for each file below the folder that LeftBySystem leaves out, in the order of their paths.
std::vector<std::string> NoteLeftBySystem(const std::filesystem::path& folder);

// Of a file by its path: what other tool's source it is, by its extension; nothing for a file of another kind.
std::optional<std::string_view> SourceOfOtherTool(std::string_view path);

// A line for each of the game's files that is the source of another tool and whose name, without its folders, no text
// file of the game holds, as no layout, table or script can then name it.
std::vector<std::string> NoteSourcesOfOtherTools(const std::vector<std::string>& gameFiles);

}  // namespace tavimor::pack
