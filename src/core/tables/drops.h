#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// The functions that show a dungeon node's drops, which read every column here.
inline constexpr std::string_view kNodeDrops = "GetDropCountByFBNodeID, GetDropByFBNodeID";

// The monsters of one position, of which -1 is an empty place; the node's drops leave out no other id unasked.
inline constexpr TableReference kMonstersAt = Ids("monster", "monsters").NoneIs(-1);

// Table::Battlefields: the battles of the dungeon nodes, with the monsters that stand at the six enemy positions. Each
// position is a list separated by "|"; a negative id is an empty place.
inline constexpr TableColumns kBattlefields{
    "by id (the battle ids that a dungeon node lists), on each call",
    {
        {0, "id", kInt, "the battle's id"},
        {2, "monsters1", kString, "the monsters at enemy position 1, a list, whose drops the node shows", kNodeDrops,
         kMonstersAt},
        {4, "monsters2", kString, "the same for position 2", kNodeDrops, kMonstersAt},
        {6, "monsters3", kString, "the same for position 3", kNodeDrops, kMonstersAt},
        {8, "monsters4", kString, "the same for position 4", kNodeDrops, kMonstersAt},
        {10, "monsters5", kString, "the same for position 5", kNodeDrops, kMonstersAt},
        {12, "monsters6", kString, "the same for position 6", kNodeDrops, kMonstersAt},
    }};

// Table::Drops: the drop groups that monsters name, each with what it can drop of every kind; -1 for nothing of that
// kind. A node's drops list each thing once, and only where its own table has a row for it.
inline constexpr TableColumns kDrops{
    "by id (the drop ids that a monster lists), on each call",
    {
        {0, "id", kInt, "the drop group's id"},
        {5, "card", kInt, "a card template id", kNodeDrops, Ids("cards", "cards").NoneIs(-1)},
        {6, "equipment", kInt, "an equipment template id", kNodeDrops, Ids("equipment", "equipment").NoneIs(-1)},
        {8, "cardChip", kInt, "the card template id of a card chip", kNodeDrops, Ids("chip", "card chips").NoneIs(-1)},
        {12, "equipmentChip", kInt, "the equipment template id of an equipment chip", kNodeDrops,
         Ids("equipment", "equipment").NoneIs(-1)},
        {14, "item", kInt, "an item id", kNodeDrops, Ids("item", "items").NoneIs(-1)},
        {16, "gem", kInt, "a gem id", kNodeDrops, Ids("diamond", "gems").NoneIs(-1)},
    }};

}  // namespace tavimor
