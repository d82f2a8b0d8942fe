#pragma once

namespace tavimor {

// Prices and Limits are one number, or several separated by "|".
enum class ShopColumn {
    ShopKind = 1,
    Value2,
    Icon,
    Name,
    Description,
    GoodsKind,
    GoodsId,
    Prices = 9,
    Value10,
    Limits,
    Value12,
    SoulShopValue
};

inline constexpr int kOrdinaryShop = 0;
inline constexpr int kArenaShop = 1;
inline constexpr int kItemGoods = 0;

}  // namespace tavimor
