#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "resources/table_columns.h"

namespace tavimor::pack {

// Where a table's columns stand elsewhere than the library reads them, as its line of names shows.
struct ColumnShift {
    size_t position;    // in the file, of the first column whose name shows the shift
    size_t from;        // the first column that the library may read from the wrong place
    std::string fault;  // without the file and line
};

// Finds the first column whose declared name stands at another position than the declared one, while the declared
// position holds another name: a column left out or added before it has moved every column after it. A name that no
// declaration gives is a team's own, and is no fault anywhere. `names` are the file's, by position, "" where the file
// gives none.
std::optional<ColumnShift> FindColumnShift(std::span<const std::string> names,
                                           std::span<const TableColumnsView> declarations);

}  // namespace tavimor::pack
