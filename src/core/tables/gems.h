#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Gems: the gems that are set into the sockets of equipment. The two attribute lists are separated by "|" and
// go together: entry k of each is about the same attribute.
inline constexpr TableColumns kGems{
    "by id, on each call; GetStoneIdOfPart looks up the ids 0 to 31",
    {
        {0, "id", kInt, "the gem's id, which the player's gems and an equipment piece's sockets name"},
        {1, "stone_name", kString, "the gem's name",
         "GetStoneInfo(stone_name), GetDiamondInfo, GetOpenBoxInfo, GetDropByFBNodeID"},
        ColumnSpec{2, "stone_icon", kString, "the gem's icon", "GetStoneInfo(stone_icon), GetDiamondInfo"}.Naming(
            kPictures),
        {4, "type", kInt,
         "the gem's type 0 to 3, the part that it belongs to: the group of the player's gems that lists it; the "
         "player's gems of another type, or without a row, are in no group",
         "GetStoneIdOfPart, GetStoneCountOfType, GetStoneCountOfId, GetStoneTypeID, GetStoneList"},
        {5, "grade", kInt, "the gem's grade; among a node's drops the higher comes first",
         "GetDiamondInfo, GetDropByFBNodeID"},
        {6, "attributeIds", kString,
         "the ids of the attributes that the gem adds to the wearer's of its piece, a list; ids outside 0 to 9 add "
         "nothing",
         "GetStoneInfo(attr_type), GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, "
         "GetHeroAttrByUpgrade, GetHeroAttrByBreach, GetValueUseEquip"},
        {7, "attributeValues", kString, "what the gem adds to each attribute, a list",
         "GetStoneInfo(attr_type), GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, "
         "GetHeroAttrByUpgrade, GetHeroAttrByBreach, GetValueUseEquip"},
        {8, "stone_composeToId", kInt, "the id of the gem that this one composes into",
         "GetStoneInfo(stone_composeToId)", Ids("diamond", "gems")},
        {9, "stone_composeCost", kInt, "what composing the gem costs", "GetStoneInfo(stone_composeCost)"},
        ColumnSpec{10, "stone_bigicon", kString, "the gem's large icon, which a node's drops show too",
                   "GetStoneInfo(stone_bigicon), GetDiamondInfo, GetDropByFBNodeID"}
            .Naming(kPictures),
    }};

}  // namespace tavimor
