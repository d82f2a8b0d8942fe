/*
 * Sells the goods of a fixed table for diamonds and counts what was bought in the player's
 * ItemBag, which SendItems reads back in order of item id.
 */
#include "protocol/shop.h"

#include "base/numbers.h"
#include "protocol/items.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

struct Goods {
    int32_t itemId;
    int32_t diamonds;
};
// The rows of the sample's shop table.
constexpr Goods kGoods[] = {{1, 20}, {2, 50}};

struct ItemBag {
    std::map<int32_t, int32_t> counts;
};

void SendItems(Account& account, const PktCS_ReqExpendInfo&, PktSC_AckExpendInfo& answer) {
    answer.result = 0;
    for (const auto& [itemId, count] : account.State<ItemBag>().counts) answer.items.push_back({count, itemId});
}

void Buy(Account& account, const PktCS_ReqShopBuy& request, PktSC_AckShopBuy& answer) {
    enum Result : int8_t { kBought = 0, kNoSuchGoods = 1, kTooFewDiamonds = 6 };
    const Goods* goods = ElementAt(kGoods, request.goodsId);
    // Three of row 1 cost 3 * 50 = 150. An id outside the table and a count of 0 both give a price
    // of 0, which is answered with kNoSuchGoods.
    const int32_t price = goods ? goods->diamonds * request.goodsCount : 0;
    answer.result = price == 0 ? kNoSuchGoods : account.info.diamonds < price ? kTooFewDiamonds : kBought;
    if (answer.result != kBought) return;
    account.info.diamonds -= price;
    // The row is not null here, since a null one gave the price 0 and was refused. An item not
    // held before starts from 0.
    account.State<ItemBag>().counts[goods->itemId] += request.goodsCount;
}

}  // namespace

void ServeShop(GameServer& server) {
    server.On(SendItems);
    server.On(Buy);
}

}  // namespace tavimor::server
