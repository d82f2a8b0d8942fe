/*
 * Tells which single slip explains a row or a line of types that does not fit its columns. Words
 * parted by spaces are matched to columns by a table of partial fills, which both the test of a
 * one-field row and the search for a slip use. That search tries each column in turn and asks
 * whether the fields after it fit once shifted.
 */
#include "pack/row_slips.h"

#include <algorithm>
#include <ranges>
#include <string>
#include <vector>

#include "pack/table_fields.h"
#include "resources/table_lines.h"

namespace tavimor::pack {

bool TypesParted(std::string_view line) {
    const auto words = WordsParted(line);
    return words &&
           std::ranges::all_of(*words, [](std::string_view word) { return ColumnTypeNamed(word).has_value(); });
}

bool RowSlips::CellsParted(std::string_view line) const {
    const auto words = WordsParted(line);
    // Three words against five types are tried on the first three columns alone.
    return words && WordsFill(0, std::min(words->size(), types_.size()), *words);
}

bool RowSlips::WordsFill(size_t first, size_t columns, std::span<const std::string_view> words) const {
    const auto isText = [&](size_t column) { return IsText(types_[first + column]); };
    // Texts alone would take nearly any words, so a fill would prove nothing.
    if (std::ranges::all_of(std::views::iota(size_t{0}, columns), isText)) return false;
    // fills[column][word]: whether the columns from `column` on take exactly the words from `word` on.
    std::vector<std::vector<bool>> fills(columns + 1, std::vector<bool>(words.size() + 1, false));
    fills[columns][words.size()] = true;
    // Backwards, as each entry reads those of the next column and the next word.
    for (size_t column = columns; column-- > 0;) {
        for (size_t word = words.size(); word-- > 0;) {
            fills[column][word] = isText(column) ? fills[column + 1][word + 1] || fills[column][word + 1]
                                                 : Fits(first + column, words[word]) && fills[column + 1][word + 1];
        }
    }
    return fills[0][0];
}

// `last` must lie below both the number of fields and that of types. The earliest slip wins, and
// columns before it are not tested.
std::optional<Slip> RowSlips::FindSlip(std::span<const std::string_view> fields, size_t last) const {
    // Whether every column from the first on fits the field that stands `late` places after it, or before it.
    const auto fitsFrom = [&](size_t first, size_t late, bool early) {
        for (size_t column = first; column < types_.size(); ++column) {
            if (!Fits(column, fields[early ? column - late : column + late])) return false;
        }
        return true;
    };
    for (size_t slip = 0; slip <= last; ++slip) {
        if (fields.size() > types_.size()) {
            // With 3 types and 4 fields, a slip at column 1 joins fields 1 and 2, and column 2
            // reads field 3.
            const size_t late = fields.size() - types_.size();
            std::string joined;
            for (const std::string_view field : fields.subspan(slip, late + 1)) joined += field;
            if (Fits(slip, joined) && fitsFrom(slip + 1, late, false)) return Slip{slip, "a tab inside a cell"};
            continue;
        }
        const size_t early = types_.size() - fields.size();
        const auto words = WordsParted(fields[slip]);
        // With 4 types and 2 fields, the words of field 0 must fill columns 0 to 2, and column 3
        // reads field 1.
        if (words && words->size() > early && WordsFill(slip, early + 1, *words) &&
            fitsFrom(slip + early + 1, early, true))
            return Slip{slip, "a cell parted by spaces in place of tabs"};
        if (early == 1 && fitsFrom(slip + 1, 1, true)) return Slip{slip, "a field left out"};
    }
    return std::nullopt;
}

}  // namespace tavimor::pack
