#pragma once

#include <algorithm>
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
    // Where names stand at one another's places, the positions of them all; only these are moved.
    std::vector<size_t> exchanged;
    std::string fault;  // without the file and line

    bool Moves(size_t column) const {
        return exchanged.empty() ? column >= from : std::ranges::find(exchanged, column) != exchanged.end();
    }
};

// Finds the first column whose declared name stands at another position than the declared one, while the declared
// position holds another name: a column left out or added before it has moved every column after it, or names stand
// at one another's places, as two swapped names do, or one name, the library's or the team's, was moved past others
// within the columns that the library reads. A name that no declaration gives is a
// team's own, and is no fault anywhere. So is a line of names no more than half of whose names are the library's: it
// is the team's own, in which a declared name may stand anywhere. The first name of a line that begins "##id" is the
// library's, as the game reads the id column by that mark. `names` are the file's, by position, "" where the file
// gives none.
std::optional<ColumnShift> FindColumnShift(std::span<const std::string> names,
                                           std::span<const TableColumnsView> declarations);

}  // namespace tavimor::pack
