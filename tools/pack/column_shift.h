#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/table_columns.h"

namespace tavimor::pack {

// Where a table's columns stand elsewhere than the library reads them, as its line of names shows.
struct ColumnShift {
    size_t position;  // in the file, of the first column whose name shows the shift
    size_t from;      // the first column that the library may read from the wrong place
    // Where two names stand at each other's places, the other one of them; only these two are moved.
    std::optional<size_t> swappedWith;
    std::string fault;  // without the file and line

    bool Moves(size_t column) const { return swappedWith ? column == from || column == *swappedWith : column >= from; }
};

// Finds the first column whose declared name stands at another position than the declared one, while the declared
// position holds another name: a column left out or added before it has moved every column after it, or two names
// stand at each other's places. A name that no declaration gives is a team's own, and is no fault anywhere. So is a
// line of names that holds the names of no more than half of the declared columns that it reaches, by their position
// or by their name: it is the team's own, in which a declared name may stand anywhere. `names` are the file's, by
// position, "" where the file gives none.
std::optional<ColumnShift> FindColumnShift(std::span<const std::string> names,
                                           std::span<const TableColumnsView> declarations);

}  // namespace tavimor::pack
