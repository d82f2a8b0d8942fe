#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimor::pack {

// Finds what the game would read otherwise than a table shows it: a cell that is no number of its column's type, a
// row with fields past the last column or with fewer fields than columns, and an id that an earlier row has. An empty
// cell is fine. Gives a line "PATH:LINE: ..." for each, in the order of the text; a line of types with a word that is
// no type ends the check, as the columns after it are unknown.
std::vector<std::string> CheckTable(std::string_view gbk, const std::string& path);

}  // namespace tavimor::pack
