#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "pack/sources.h"

namespace tavimor::pack {

// The tables read whole, by their names in tables/, each with its path.
using ReadTables = std::map<std::string, std::pair<std::string, ConvertedTable>>;

// A line for each column whose ids, as the game reads them, name rows that their table lacks, with the first few ids
// and their lines:
//
//     GAME/tables/cards.tsv: hero_skill on 2 rows names skills that genskill.tsv lacks: 999 (line 3), 1001 (line 7)
//
// An entry is shown as the cell writes it, though the game may read another id from it: "abc" reads as 0. An empty
// cell names no row, though the game reads 0 in a number's. A table that the folder leaves out is packed empty, so
// that it lacks every row, and a row of a negative id is found by no lookup of the game. A column that a table stops
// before has its own line already.
std::vector<std::string> CheckReferences(const ReadTables& tables);

}  // namespace tavimor::pack
