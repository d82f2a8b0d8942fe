/*
 * Works out what goods cost a player now, and sends the shop requests. An offer starts from the
 * table row; for the ordinary shop, the server's configuration can then replace the limit by VIP
 * level and the price by the number of purchases made today. The request functions just narrow
 * their arguments to the packet's field sizes and send them.
 */
#include "player/shop.h"

#include "base/numbers.h"
#include "base/value_cast.h"
#include "core/number_list.h"
#include "core/tables/shop.h"
#include "player/buy_times.h"
#include "player/constants.h"
#include "player/requests.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

// The count is kept per type, kind and id together, so the same id under another kind counts
// separately.
int32_t PurchasesToday(TableRow goods) {
    return Player<BuyTimes>().Count(
        BuyTimes::Key(goods.Int(kShop["type"]), goods.Int(kShop["goodsKind"]), goods.Int(kShop["goodsId"])));
}

}  // namespace

const SoulShopItem* SoulShop::GetSoulShopDataByIndex(int32_t index) const {
    const SoulShopItem* item = ElementAt(soulShopList, index);
    return item ? item : ElementAt(soulShopList, 0);
}

// The table's price and limit hold unless the server has set a limit for the player's VIP level.
ShopOffer OfferFor(TableRow goods) {
    const ShopConfig config = ValueAt(Constants().g_shop_config, goods.Id());
    const std::vector<int32_t> prices = string_split(config.money_value);
    const std::vector<int32_t> limits = string_split(config.limit_times);
    ShopOffer offer{.price = CValueCast::strToInt(goods.Text(kShop["price"])),
                    .limit = CValueCast::strToInt(goods.Text(kShop["limit"])),
                    .priceRises = prices.size() > 1,
                    .configKind = config.kind};
    // The VIP level is the position in the list: with limits 1, 2 and 5, level 2 gets 5. A level
    // beyond the list leaves the table's price and limit in place.
    const int32_t* limit = ElementAt(limits, GetUserInfo().vipLevel);
    if (!limit || goods.Int(kShop["type"]) != kOrdinaryShop) return offer;
    offer.limit = *limit;
    // With prices 10, 20 and 40, the first purchase of the day costs 10, the second 20, and the
    // third and all later ones 40. The check for an empty list also keeps the clamp's upper bound
    // from falling to -1, below its lower one.
    if (!prices.empty()) offer.price = prices[std::clamp(PurchasesToday(goods), 0, CountOf(prices) - 1)];
    return offer;
}

void RequestBuyBag(BagKind kind) {
    PktCS_ReqBuyBag request;
    // The enum's order is what goes out: Cards is 0 and Items is 3.
    request.bagType = static_cast<uint8_t>(kind);
    SendRequest(request);
}

void RequestShopBuy(int32_t goodsId, int32_t count, int32_t flag) {
    PktCS_ReqShopBuy request;
    request.goodsId = static_cast<uint16_t>(goodsId);
    request.goodsCount = static_cast<uint16_t>(count);
    request.buyFlag = static_cast<int8_t>(flag);
    SendRequest(request);
}

void RequestSoulShopInfo(int32_t kind) {
    PktCS_ReqSoulShopInfo request;
    request.queryType = static_cast<int8_t>(kind);
    SendRequest(request);
}

void RequestSoulShopBuy(int32_t item) {
    PktCS_ReqBuySoulShop request;
    request.buyItem = item;
    SendRequest(request);
}

void ReqFinanceDraw(int32_t index, int32_t option) {
    PktCS_ReqFinanceOpenDraw request;
    request.financeIndex = static_cast<uint8_t>(index);
    request.financeOption = static_cast<uint8_t>(option);
    SendRequest(request);
}

}  // namespace tavimor
