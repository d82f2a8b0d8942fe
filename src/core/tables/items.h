#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Items: the consumable items of the bag. Cells that only the scripts give a meaning are handed to them by key.
inline constexpr TableColumns kItems{
    "by id, on each call",
    {
        {0, "id", kInt, "the item's id, which the bag's stacks name"},
        {1, "expend_name", kString, "the item's name",
         "GetItemUseInfoByTemplateId(expend_name), GetExpendInfo(expend_name), GetItemNameBy_IDinTable, "
         "GetItemDiplayInfoBy_IDinBag, GetExpendInfoByType, GetOpenBoxInfo, GetDropByFBNodeID"},
        ColumnSpec{2, "expend_icon", kString, "the item's icon",
                   "GetItemUseInfoByTemplateId(expend_icon), GetExpendInfo(expend_icon), GetItemNameBy_IDinTable, "
                   "GetItemDiplayInfoBy_IDinBag, GetDropByFBNodeID"}
            .Naming(kPictures),
        {3, "expend_desc", kString, "the item's description",
         "GetItemUseInfoByTemplateId(expend_desc), GetExpendInfo(expend_desc), GetItemNameBy_IDinTable, "
         "GetItemDiplayInfoBy_IDinBag"},
        {4, "expend_type", kInt, "the item's type, for the scripts",
         "GetItemUseInfoByTemplateId(expend_type), GetExpendInfo(expend_type)"},
        {5, "expend_subType", kInt, "the item's subtype, for the scripts",
         "GetItemUseInfoByTemplateId(expend_subType)"},
        {6, "sortOrder", kInt,
         "the bag's order: the lower first, then the lower item id, then the larger stack; items without a row last",
         "GetItemDiplayInfoBy_IDinBag, GetExpendId, GetExpendInfoByType"},
        {7, "category", kInt, "1 marks an item that GetExpendTypeCount counts",
         "GetItemDiplayInfoBy_IDinBag, GetExpendTypeCount"},
        {8, "gain_cards", kString, "the cards that the item gives, a text for the scripts",
         "GetItemUseInfoByTemplateId(gain_cards)"},
        {9, "gain_cardChip", kString, "the card chips that the item gives, a text for the scripts",
         "GetItemUseInfoByTemplateId(gain_cardChip)"},
        {10, "gain_equips", kString, "the equipment that the item gives, a text for the scripts",
         "GetItemUseInfoByTemplateId(gain_equips)"},
        {11, "gain_equipChip", kString, "the equipment chips that the item gives, a text for the scripts",
         "GetItemUseInfoByTemplateId(gain_equipChip)"},
        {12, "gain_food", kInt, "the food that the item gives",
         "GetItemUseInfoByTemplateId(gain_food), GetExpendInfo(expend_food), GetExpendInfoByType"},
        {13, "gain_exp", kInt, "the experience that the item gives",
         "GetItemUseInfoByTemplateId(gain_exp), GetExpendInfo(expend_exp)"},
        {14, "gain_gold", kInt, "the gold that the item gives",
         "GetItemUseInfoByTemplateId(gain_gold), GetExpendInfo(expend_gold)"},
        {15, "gain_reputation", kInt, "the reputation that the item gives",
         "GetItemUseInfoByTemplateId(gain_reputation)"},
        {16, "gain_attached_item", kString, "the items that come with the item, a text for the scripts",
         "GetItemUseInfoByTemplateId(gain_attached_item), GetExpendInfo(expend_items)"},
        {17, "expend_needLevel", kInt, "the level needed to use the item",
         "GetItemUseInfoByTemplateId(expend_needLevel), GetExpendInfo(expend_limitlevel)"},
        {18, "expend_consume", kInt, "the item's consume value, for the scripts",
         "GetItemUseInfoByTemplateId(expend_consume)"},
        {20, "displayValue", kInt, "a number that the bag screen shows", "GetItemDiplayInfoBy_IDinBag"},
        {22, "gain_honor", kInt, "the honour that the item gives", "GetItemUseInfoByTemplateId(gain_honor)"},
        {24, "expend_composeMaterial", kInt, "the id of the material that the item is composed from",
         "GetItemUseInfoByTemplateId(expend_composeMaterial)"},
        {25, "expend_composeMaterialCount", kInt, "how many of that material composing takes",
         "GetItemUseInfoByTemplateId(expend_composeMaterialCount)"},
        {26, "expend_composeTarget", kInt, "the id of the item that composing makes",
         "GetItemUseInfoByTemplateId(expend_composeTarget)"},
    }};

}  // namespace tavimor
