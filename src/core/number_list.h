// Lists kept in one text, as table cells and script arguments carry them: "3|9|12".
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavimor {

// Cuts at each of the delimiter characters and skips empty fields. The pieces point into `text`.
std::vector<std::string_view> SplitPieces(std::string_view text, std::string_view delimiters);

// The same for numbers. A field counts as the number it starts with, or 0.
std::vector<int32_t> string_split(std::string_view text, std::string_view delimiters = "|");

}  // namespace tavimor
