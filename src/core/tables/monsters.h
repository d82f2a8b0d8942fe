#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Monsters: the enemies of the battles, which the battlefields list. A monster drops anything only where drops
// is 1, and then from the rows of Table::Drops that dropIds lists.
inline constexpr TableColumns kMonsters{
    "by id, on each call",
    {
        {0, "id", kInt, "the monster's id, which the battlefields list"},
        {1, "drops", kInt, "1: the monster drops what dropIds lists; anything else: nothing", "GetDropByFBNodeID"},
        {2, "cardId", kInt, "the template id of the card that the monster is, whose name scripts get",
         "GetTableData_Monster", Ids("cards", "cards")},
        {25, "dropIds", kString, "a \"|\" list of the ids of its rows of dropout; negative ids count for none",
         "GetDropByFBNodeID", Ids("dropout", "drop groups").NegativeIsNone().OnlyWhere("drops", 1)},
    }};

}  // namespace tavimor
