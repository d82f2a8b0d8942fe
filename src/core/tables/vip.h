#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Vip: the VIP levels.
inline constexpr TableColumns kVip{
    "by id, on each call: the VIP level less one",
    {
        {0, "id", kInt, "the VIP level less one"},
        {1, "description", kString, "the level's description", "GetVipBaseInfo"},
        {2, "title", kString, "its title", "GetVipSize, GetVipBaseInfo"},
        {3, "neededProgress", kInt, "the VIP progress that it needs", "GetVipSize, GetVipBaseInfo"},
        {6, "staminaPurchases", kInt,
         "the stamina purchases of a day; less those left, the entry of the price list that counts", "GetVipBaseInfo"},
        {7, "staminaPrices", kString,
         "a \"|\" list of the stamina prices in the order of the day's purchases; a list of fewer than two gives 0",
         "GetVipBaseInfo"},
    }};

}  // namespace tavimor
