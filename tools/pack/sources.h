#pragma once

#include <string>
#include <vector>

// Reads a UTF-8 source, checks it and gives the GBK text that the game loads. Throws PackError.
namespace tavimor::pack {

// Loads without complaint and has no rows.
inline constexpr char kEmptyTable[] = "##id\nINT\n";

struct ConvertedTable {
    std::string text;
    std::vector<int> rowLines;  // the line of each row that the game stores
};

// A table that the game would read otherwise than it is written throws a PackError with a line for each fault.
ConvertedTable ConvertTable(const std::string& path);
std::string ConvertScript(const std::string& path);

}  // namespace tavimor::pack
