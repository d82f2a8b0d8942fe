#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Chips: the card chips, one row for each card that has them, under the card's template id. The file is loaded
// a second time as Table::PlunderChips.
inline constexpr TableColumns kChips{
    "by id, on each call",
    {
        {0, "id", kInt,
         "the card template id of the chips; a node's drops list a card chip only where it has a row here and in "
         "the card table",
         "GetDropByFBNodeID, GetDropCountByFBNodeID", Ids("cards", "cards")},
    }};

// Table::PlunderChips: the same file as Table::Chips, as the plunder screens read it.
inline constexpr TableColumns kPlunderChips{
    "by id (a chip's card template id), on each call; GetChipNum counts them",
    {
        {0, "id", kInt, "the card template id of the chips", "GetChipInfo"},
        {1, "chipsNeeded", kInt,
         "how many chips compose the card: a chip with that many is ready to compose, and listed before those that "
         "are not; before the other ready ones where its lit count reaches that number divided by the server's "
         "plunder divisor",
         "GetChipInfo, GetPlunderChipComposeCount, GetPlunderChipInfo, GetPlunderChipInfoByForce"},
    }};

// Table::ChipProtection: only the scripts give these cells a meaning.
inline constexpr TableColumns kChipProtection{"by id, on each call; GetChipProtectNum counts them",
                                              {
                                                  {0, "id", kInt, "the id that scripts ask for", "GetChipProtectInfo"},
                                                  {1, "text1", kString, "a text for the scripts", "GetChipProtectInfo"},
                                                  {2, "text2", kString, "a text for the scripts", "GetChipProtectInfo"},
                                                  {3, "value3", kInt, "a number for the scripts", "GetChipProtectInfo"},
                                                  {4, "value4", kInt, "a number for the scripts", "GetChipProtectInfo"},
                                                  {5, "value5", kInt, "a number for the scripts", "GetChipProtectInfo"},
                                              }};

}  // namespace tavimor
