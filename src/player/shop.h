#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/shop.h"
#include "resources/table.h"

namespace tavimor {

// The goods that the server rotates. Their countdown is PlayClock's.
class SoulShop : public PlayerComponent {
public:
    // The first entry for an index outside the list; null while there are no goods.
    const SoulShopItem* GetSoulShopDataByIndex(int32_t index) const;

    std::vector<SoulShopItem> soulShopList;
};

// What the next purchase of some goods costs this player, and how many a day are allowed.
struct ShopOffer {
    int32_t price = 0;
    int32_t limit = 0;
    bool priceRises = false;
    int32_t configKind = 0;
};

// For a row of the shop table.
ShopOffer OfferFor(TableRow goods);

enum class BagKind : uint8_t { Cards, Bank, Equipment, Items };

void RequestBuyBag(BagKind kind);
void RequestShopBuy(int32_t goodsId, int32_t count, int32_t flag);
void RequestSoulShopInfo(int32_t kind);
void RequestSoulShopBuy(int32_t item);
void ReqFinanceDraw(int32_t index, int32_t option);

}  // namespace tavimor
