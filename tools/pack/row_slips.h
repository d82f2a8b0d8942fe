#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "pack/number_cells.h"

// A slip of the hand that has moved the fields of a row, so that every field after it stands elsewhere than written.
namespace tavimor::pack {

struct Slip {
    size_t column;
    std::string_view cause;  // "a tab inside a cell"
};

// The slips of a row whose columns have the types given.
class RowSlips {
public:
    explicit RowSlips(std::span<const EnumTabEleType> types) : types_(types) {}

    // Whether a row of one field is a row of several fields parted by spaces: its words fill the columns, where a
    // column of texts may take several, and one of them is a number, which a text of several words in a column of
    // texts need not be.
    bool CellsParted(std::string_view line) const;

    // Why the fields do not fit their columns from the first misfit on, or are more than the columns, where they
    // would fit but for one slip at the last column given or before it: a tab typed inside a cell, once the fields
    // after it that are too many are joined with it, a cell parted by spaces, once its words stand in the columns
    // from it, or a field left out, once an empty one stands in its place.
    std::optional<Slip> FindSlip(std::span<const std::string_view> fields, size_t last) const;

private:
    bool Fits(size_t column, std::string_view field) const {
        return ReadingAs(types_[column], field) == Reading::Holds;
    }
    // Whether the words, in their order, fill the columns from the first on, one word to a column of numbers, which
    // it fits, and one or more to a column of texts, and one of the columns holds numbers.
    bool WordsFill(size_t first, size_t columns, std::span<const std::string_view> words) const;

    std::span<const EnumTabEleType> types_;
};

// Whether every word of a line of types is a type.
bool TypesParted(std::string_view line);

}  // namespace tavimor::pack
