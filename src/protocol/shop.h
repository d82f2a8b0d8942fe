/*
 * Describes separate pairs of request and answer for buying bag room, goods and soul shop items
 * and for the finance plan. The answers carry a result and little else, except
 * PktSC_AckSoulShopInfo, whose items are announced by a count and then repeated.
 */
#pragma once

// Bag room, the shop, the soul shop and the finance plan.

#include "protocol/message.h"

namespace tavimor {

struct PktCS_ReqBuyBag : Request<PktCS_ReqBuyBag, 65> {
    uint8_t bagType = 0xFF;  // 0 cards, 1 bank, 2 equipment, 3 items

    void fields(auto& wire) { wire(NAMED(key, uoid, bagType)); }
};

struct PktSC_AckBuyBag : Answer<PktSC_AckBuyBag, 66> {
    int8_t result = -1;
    // Signed, unlike the request's bagType: 0 to 3 are the same in both, but the unset value is
    // 255 there and -1 here.
    int8_t bagType = -1;

    void fields(auto& wire) { wire(NAMED(result, bagType)); }
};

struct PktCS_ReqFinanceOpenDraw : Request<PktCS_ReqFinanceOpenDraw, 187> {
    uint8_t financeIndex = 0;
    uint8_t financeOption = 0;

    void fields(auto& wire) { wire(NAMED(uoid, key, financeIndex, financeOption)); }
};

struct PktSC_AckFinanceOpenDraw : Answer<PktSC_AckFinanceOpenDraw, 188> {
    int8_t result = -1;
    uint8_t financeValue = 0;

    void fields(auto& wire) { wire(NAMED(result, financeValue)); }
};

struct PktCS_ReqShopBuy : Request<PktCS_ReqShopBuy, 201> {
    uint16_t goodsId = 0xFFFF;
    uint16_t goodsCount = 0;
    int8_t buyFlag = 0;

    void fields(auto& wire) { wire(NAMED(key, uoid, goodsId, goodsCount, buyFlag)); }
};

struct PktSC_AckShopBuy : Answer<PktSC_AckShopBuy, 202> {
    int8_t result = -1;
    int8_t buyKind = 0;  // 1: bought to be used at once

    void fields(auto& wire) { wire(NAMED(result, buyKind)); }
};

struct SoulShopItem {
    int32_t shopItemId = 0;  // a row of the shop table
    int32_t itemValue = 0;

    constexpr void fields(auto& wire) { wire(NAMED(shopItemId, itemValue)); }
};
static_assert(WireSizeOf<SoulShopItem>() == 8);

struct PktCS_ReqSoulShopInfo : Request<PktCS_ReqSoulShopInfo, 227> {
    int8_t queryType = 0;

    void fields(auto& wire) { wire(NAMED(uoid, key, queryType)); }
};

struct PktSC_AckSoulShopInfo : Answer<PktSC_AckSoulShopInfo, 228> {
    int8_t result = -1;
    int32_t soulShopTime = 0;
    std::vector<SoulShopItem> items;

    // The server sends the whole list once per item; the last copy counts.
    void fields(auto& wire) {
        // The count gives items its size, at most 8, on which the loop below depends.
        wire(NAMED(result, soulShopTime, Count<int16_t>(items, 8)));
        // Each pass overwrites items with the next copy, and all copies must be read to reach the
        // end of the message. Three items come as 3 * 3 * 8 = 72 bytes; with none the loop does
        // not run.
        for (size_t copy = 0; copy < items.size(); ++copy) wire(NAMED(items));
    }
};

struct PktCS_ReqBuySoulShop : Request<PktCS_ReqBuySoulShop, 229> {
    int32_t buyItem = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, buyItem)); }
};

struct PktSC_AckBuySoulShop : ResultAnswer<230> {};

}  // namespace tavimor
