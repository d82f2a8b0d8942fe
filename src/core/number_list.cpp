/*
 * Splits a text in one pass without copying it; string_split then converts each piece.
 */
#include "core/number_list.h"

#include "base/value_cast.h"

namespace tavimor {

std::vector<std::string_view> SplitPieces(std::string_view text, std::string_view delimiters) {
    std::vector<std::string_view> pieces;
    for (size_t start = text.find_first_not_of(delimiters); start != text.npos;) {
        const size_t end = text.find_first_of(delimiters, start);
        // In "3||12" the last piece starts at 3 and end is npos; substr limits the length to what
        // is left, and the next search from npos ends the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
    return pieces;
}

std::vector<int32_t> string_split(std::string_view text, std::string_view delimiters) {
    std::vector<int32_t> numbers;
    for (const std::string_view piece : SplitPieces(text, delimiters)) numbers.push_back(CValueCast::strToInt(piece));
    return numbers;
}

}  // namespace tavimor
