#pragma once

#include "core/tables/attribute_functions.h"
#include "resources/table_columns.h"

namespace tavimor {

// Table::Treasures: the player's levelled treasures, which add attribute points to every card. A list's entries are
// by level, from level 1; a level that its list does not reach gives 0.
inline constexpr TableColumns kTreasures{
    "by id, on each call: an owned treasure's id, or a hidden dungeon's treasure",
    {
        {0, "id", kInt, "the treasure's id"},
        {1, "name", kString, "the treasure's name", "GetCimeliaInfoById, GetTreasuerInfo"},
        {2, "text2", kString, "a text for the scripts",
         "GetTreasuerInfo, GetTableData_TreasureDescriptionInHiddenDungeonUI"},
        {3, "text3", kString, "a text for the scripts",
         "GetCimeliaInfoById, GetTreasuerInfo, GetTableData_TreasureDescriptionInHiddenDungeonUI"},
        {4, "text4", kString, "a text for the scripts",
         "GetCimeliaInfoById, GetTreasuerInfo, GetTableData_TreasureDescriptionInHiddenDungeonUI"},
        {5, "number5", kInt, "a number for the scripts", "GetCimeliaInfoById, GetTreasuerInfo"},
        {6, "pointType", kInt,
         "the kind of attribute point that it gives: 0 force, 1 intelligence, 2 physical, 3 celerity",
         kJoined<"GetTreasuerLevelInfo, ", kTotalPointFunctions>},
        {7, "pointsByLevel", kString, "a \"|\" list of the points that it gives at each level",
         kJoined<"GetCimeliaInfoById, GetTreasuerLevelInfo, GetTableData_TreasureDescriptionInHiddenDungeonUI, ",
                 kTotalPointFunctions>},
        {8, "pointsNeeded", kString, "a \"|\" list of the points that each level needs",
         "GetCimeliaNeedPointsById, GetHiddenFBInfo"},
    }};

}  // namespace tavimor
