#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Equipment: the templates of the pieces of equipment, and of the chips that compose them. The three attribute
// lists are separated by "|" and go together: entry k of each is about the same attribute.
inline constexpr TableColumns kEquipment{
    "by id (a piece's or a chip's template id), on each call",
    {
        {0, "id", kInt, "the template id, which pieces, equipment chips and quests name", "GetEquipChipInfoCountById"},
        {1, "equip_name", kString, "the equipment's name",
         "GetEquipInfoById(equip_name), GetEquipInfo(equip_name), GetEquipInfoByUniqueId(equip_name), "
         "GetEquipChipInfoCountById, GetOpenBoxInfo, GetDropByFBNodeID"},
        ColumnSpec{
            2, "icon", kString, "the equipment's icon",
            "GetEquipInfoById(icon), GetEquipInfo(icon), GetEquipInfoByUniqueId(icon), GetEquipChipInfoCountById, "
            "GetDropByFBNodeID"}
            .Naming(kPictures),
        ColumnSpec{3, "big_image", kString, "the equipment's large picture",
                   "GetEquipInfoById(big_image), GetEquipInfo(big_image), GetEquipInfoByUniqueId(big_image)"}
            .Naming(kPictures),
        {4, "equip_desc", kString, "the equipment's description",
         "GetEquipInfoById(equip_desc), GetEquipInfo(equip_desc), GetEquipInfoByUniqueId(equip_desc)"},
        {5, "body_part", kInt,
         "the body part that it is worn on, 0 to 3, which the bag copies into each piece; among a node's drops of "
         "one star level, 1, 2 and 3 come first in that order",
         "GetEquipInfoById(body_part), GetEquipInfo(body_part), GetEquipInfoByUniqueId(body_part), "
         "GetEquipInfo(equip_type), GetEquipInfoByUniqueId(equip_type), GetEquipCountByType, GetDropByFBNodeID"},
        {7, "sell_price", kInt, "the selling price",
         "GetEquipInfoById(sell_price), GetEquipInfo(sell_price), GetEquipInfoByUniqueId(sell_price)"},
        {8, "star_level", kInt,
         "the star level: after the worn pieces the bag shows the higher first, and the sale list the lower; a "
         "quest may ask for pieces of one star level; among a node's drops the higher comes first",
         "GetEquipInfoById(star_level), GetEquipInfo(star_level), GetEquipInfoByUniqueId(star_level), "
         "GetEquipChipInfoCountById, GetEquipSaleOrderInfo, GetDropByFBNodeID, GetTaskInfo, GetTaskUnRewardedNum, "
         "IsAnyTaskObtainable"},
        {9, "attributeIds", kString,
         "the ids of the attributes that the piece adds to its wearer's, a list; ids outside 0 to 9 add nothing",
         "GetEquipInfoById(attr_type), GetEquipInfo(attr_type), GetEquipInfoByUniqueId(attr_type), "
         "GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, GetHeroAttrByUpgrade, "
         "GetHeroAttrByBreach, GetValueUseEquip"},
        {10, "attributeBases", kString, "the value that the piece adds to each attribute at level 1, a list",
         "GetEquipInfoById(attr_type), GetEquipInfo(attr_type), GetEquipInfoByUniqueId(attr_type), "
         "GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, GetHeroAttrByUpgrade, "
         "GetHeroAttrByBreach, GetValueUseEquip"},
        {11, "attributeGrowths", kString,
         "what each level above 1 adds to each attribute, a list; a quest that asks for a growth compares its "
         "figure with the number that the text starts with",
         "GetEquipInfoById(attr_type), GetEquipInfo(attr_type), GetEquipInfoByUniqueId(attr_type), "
         "GetHeroBaseInfoEx, GetHeroEvolveBaseInfo, GetHeroAttrByAllotPoint, GetHeroAttrByUpgrade, "
         "GetHeroAttrByBreach, GetValueUseEquip, GetTaskInfo, GetTaskUnRewardedNum, IsAnyTaskObtainable"},
        {12, "equip_base_money", kInt, "the base money, for the scripts",
         "GetEquipInfoById(equip_base_money), GetEquipInfo(equip_base_money), "
         "GetEquipInfoByUniqueId(equip_base_money)"},
        {13, "equip_money_odds", kInt, "the money odds, for the scripts",
         "GetEquipInfoById(equip_money_odds), GetEquipInfo(equip_money_odds), "
         "GetEquipInfoByUniqueId(equip_money_odds)"},
        {14, "attributeExtra", kString, "a text for the scripts, the fourth that \"attr_type\" gives",
         "GetEquipInfoById(attr_type), GetEquipInfo(attr_type), GetEquipInfoByUniqueId(attr_type)"},
        {15, "chipsNeeded", kInt,
         "how many chips compose the piece: a chip kind with at least that many is complete, and the chip list "
         "shows those first",
         "GetEquipChipInfoCountById"},
        {16, "socketValue2", kInt, "the second number that \"equip_stone\" gives",
         "GetEquipInfo(equip_stone), GetEquipInfoByUniqueId(equip_stone)"},
        {17, "socketValue1", kInt, "the first number that \"equip_stone\" gives",
         "GetEquipInfo(equip_stone), GetEquipInfoByUniqueId(equip_stone)"},
        {18, "equip_slot", kString, "the piece's slot, a text for the scripts",
         "GetEquipInfo(equip_slot), GetEquipInfoByUniqueId(equip_slot)"},
    }};

// Table::EquipmentLevels: how far equipment of each star level can be strengthened.
inline constexpr TableColumns kEquipmentLevels{
    "by id (a star level), on each call",
    {
        {0, "id", kInt, "the star level"},
        {1, "strengthLimit", kInt, "the highest strengthening level at that star level", "GetEquipStarLimiteLevel"},
    }};

// Table::EquipmentRefine: only the scripts give these numbers a meaning.
inline constexpr TableColumns kEquipmentRefine{
    "by id, on each call",
    {
        {0, "id", kInt, "the id that scripts ask for"},
        {1, "value1", kInt, "a number for the scripts", "GetEquipRefineInfo"},
        {2, "value2", kInt, "a number for the scripts", "GetEquipRefineInfo"},
        {3, "value3", kInt, "a number for the scripts", "GetEquipRefineInfo"},
        {4, "value4", kInt, "a number for the scripts", "GetEquipRefineInfo"},
    }};

// Table::EquipmentRefineCosts: only the scripts give these numbers a meaning.
inline constexpr TableColumns kEquipmentRefineCosts{
    "by id, on each call",
    {
        {0, "id", kInt, "the id that scripts ask for"},
        {1, "value1", kInt, "a number for the scripts", "GetEqRefineCost"},
        {2, "value2", kInt, "a number for the scripts", "GetEqRefineCost"},
        {3, "value3", kInt, "a number for the scripts", "GetEqRefineCost"},
    }};

}  // namespace tavimor
