#pragma once

#include <optional>
#include <string>

// A file of tables/ that is no table of the library's.
namespace tavimor::pack {

// Why a file of tables/ whose name ends in .tsv in any case, and is no table that the library reads, is refused: it
// is a table's file in another case than the packer reads, as str.TSV, or its name is a slip away from a table's, as
// the library's quest.tsv is from qeust.tsv (a letter added, left out, changed, or two beside each other swapped, where
// case does not count). Nothing for any other name, which is the team's own table, for its scripts to read.
std::optional<std::string> ForeignTableFault(const std::string& file);

// The line that says how a team's own table ships: as the file it is, under `entry` in the package, where the game's
// read path finds it by that name, as it finds a file of files/.
std::string OwnTableNote(const std::string& path, const std::string& entry);

}  // namespace tavimor::pack
