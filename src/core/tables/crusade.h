#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::CrusadeBosses: the world boss of each day. Only the scripts give the texts a meaning.
inline constexpr TableColumns kCrusadeBosses{
    "by id (the boss day, 0 for Monday to 6 for Sunday), on each call; GetCrusadeState gives nothing while the table "
    "is not loaded",
    {
        {0, "id", kInt, "the boss day"},
        {1, "text1", kString, "a text of the boss screen", "GetCrusadeInfo"},
        {2, "text2", kString, "a text of the boss screen", "GetCrusadeInfo"},
        {3, "text3", kString, "a text of the boss screen", "GetCrusadeInfo"},
    }};

}  // namespace tavimor
