/*
 * Describes the shop table's columns as compile-time data and names the cell values that tell its
 * rows apart. Each entry ties a column's position in a row to a name, a cell type, a meaning and
 * the script functions that hand it over. Positions are written out because the list has gaps: 8
 * is skipped, so an entry's place in the list is not its column number. The constants at the end
 * match cells of the type and goodsKind columns.
 */
#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Shop: the goods of the ordinary, arena and soul shops. A price or a limit is one number, or a "|" list.
inline constexpr TableColumns kShop{
    "by id, on each call; in file order to find an item's goods and the arena's first goods",
    {
        {0, "id", kInt, "the goods' id, also the entry of the server's shop configuration", "GetShopInfo_New"},
        {1, "type", kInt,
         "the shop: 0 ordinary, where the server's VIP limits and prices hold, 1 the arena's; the arena's goods stand "
         "together, with ids that are their line numbers",
         "GetShopInfo_New, GetArenaShopInfoNum, GetArenaShopInfo"},
        {2, "number2", kInt, "a number for the scripts", "GetShopInfo_New"},
        ColumnSpec{3, "icon", kString, "the goods' icon",
                   "GetShopInfo_New, GetShopInfo_Icon, GetArenaShopInfo, GetSoulShopDataByIndex"}
            .Naming(kPictures),
        {4, "name", kString, "their name",
         "GetShopInfo_New, GetShopInfo_Name, GetArenaShopInfo, GetSoulShopDataByIndex"},
        {5, "description", kString, "their description", "GetShopInfo_New, GetArenaShopInfo"},
        {6, "goodsKind", kInt, "the kind of goods: 0 an item",
         "GetShopInfo_New, GetArenaShopInfo, GetSoulShopDataByIndex, GetShopIDByItemID"},
        {7, "goodsId", kInt, "the product's id: the item's for kind 0",
         "GetShopInfo_New, GetShopInfo_ProductId, GetArenaShopInfo, GetSoulShopDataByIndex, GetShopIDByItemID",
         Ids("item", "items").OnlyWhere("goodsKind", 0)},
        {9, "price", kString,
         "the price: its number, or the first of its list; in the ordinary shop the server's price list may replace it",
         "GetShopInfo_New, GetArenaShopInfo, GetSoulShopDataByIndex"},
        {10, "number10", kInt, "a number for the scripts", "GetShopInfo_New"},
        {11, "limit", kString,
         "the purchase limit: its number, or the first of its list; in the ordinary shop the server's limit for the "
         "player's VIP level replaces it",
         "GetShopInfo_New, GetArenaShopInfo"},
        {12, "number12", kInt, "a number for the scripts", "GetShopInfo_New, GetArenaShopInfo"},
        {13, "number13", kInt, "a number for the scripts", "GetSoulShopDataByIndex"},
    }};

// A value of the type column, so it has to agree with the numbers in the table's rows.
inline constexpr int kOrdinaryShop = 0;
inline constexpr int kArenaShop = 1;
// A value of goodsKind, not of type, though it equals kOrdinaryShop. The goodsId entry repeats
// this 0 as a literal in OnlyWhere, so the two must change together: goodsId 12 names item 12
// where goodsKind is 0, but not where it is 1.
inline constexpr int kItemGoods = 0;

}  // namespace tavimor
