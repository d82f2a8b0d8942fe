#pragma once

#include <string>
#include <vector>

#include "pack/game_check.h"
#include "pack/picture_check.h"
#include "pack/reference_check.h"

namespace tavimor::pack {

// A line for each cell of a column that names files (resources/table_columns.h) whose file the game would not find
// as it looks for it, with the table's line, the row and the nearest name that files/ holds:
//
//     GAME/tables/shop.tsv:3: icon of row 0 names the picture "icon_poton.png", which neither files/ nor a picture
//     sheet holds; the nearest name there is "icon_potion.png"
//
// Only lines, as a script may build the name that it shows from the cell. The window table's files are checked with
// its windows (CheckWindows, CheckSounds), as a row without a layout is no window.
std::vector<std::string> CheckColumnFiles(const ReadTables& tables, const Pictures& pictures,
                                          const AppContents& contents);

}  // namespace tavimor::pack
