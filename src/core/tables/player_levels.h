#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::PlayerLevels: the player's levels. Only the scripts know what the cells mean.
inline constexpr TableColumns kPlayerLevels{
    "by id, on each call",
    {
        {0, "id", kInt, "the row's id"},
        {1, "number1", kInt, "a number for the scripts, the 1st result", "GetTableData_Player"},
        {2, "number2", kInt, "a number for the scripts, the 2nd result", "GetTableData_Player"},
        {3, "number3", kInt, "a number for the scripts, the 3rd result", "GetTableData_Player"},
        {4, "number4", kInt, "a number for the scripts, the 4th result", "GetTableData_Player"},
        {5, "number5", kInt, "a number for the scripts, the 5th result", "GetTableData_Player"},
    }};

}  // namespace tavimor
