#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::GameConfig: settings that only the scripts know the meaning of.
inline constexpr TableColumns kGameConfig{
    "by id, on each call",
    {
        {0, "id", kInt, "the setting's id"},
        {1, "value", kString, "the setting; \"\" for an id without a row", "GetTableData_GameConfig"},
    }};

}  // namespace tavimor
