#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/game_tables.h"

// Files and folders of a game that are named almost as the packer reads them, and so are left out.
namespace tavimor::pack {

// Throws PackError, a line for each, for a folder of the game that is named as tables/, scripts/, files/ or assets/
// in another case where the folder of the exact name is missing, as it would be left out whole. Gives a line for each
// such folder beside the one of the exact name.
std::vector<std::string> CheckFolderCases(const std::filesystem::path& gameFolder);

// A file of tables/ that is named as a table's file with another extension, as `str.tsv.txt` or `Str.txt`, where the
// table's own file is missing, so that it is left out and the table is packed empty.
struct LeftOutTable {
    Table table;
    std::string path;
    std::string why;  // which names the file that the packer reads
};
// From the files of tables/, by their names in it.
std::vector<LeftOutTable> FindLeftOutTables(const std::map<std::string, std::string>& files);

}  // namespace tavimor::pack
