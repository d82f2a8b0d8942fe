#include "player/shop.h"

#include <algorithm>

#include "core/number_list.h"
#include "core/tables/shop.h"
#include "player/buy_times.h"
#include "player/constants.h"
#include "player/equipment.h"
#include "player/user_data.h"
#include "protocol/shop.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;
int32_t FirstOf(TableRow goods, Column list) { return ValueAt(string_split(goods.Text(list)), 0); }

bool IsArenaGoods(TableRow goods) { return goods.Int(kShop["type"]) == kArenaShop; }

Results Display(TableRow goods) {
    return {goods.Text(kShop["icon"]), goods.Text(kShop["name"]), goods.Text(kShop["description"]),
            goods.Int(kShop["goodsKind"]), goods.Int(kShop["goodsId"])};
}

Results GoodsInfo(TableRow goods) {
    const ShopOffer offer = OfferFor(goods);
    return Results{goods.Id(), goods.Int(kShop["type"]), goods.Int(kShop["number2"])}
        .append(Display(goods))
        .add({offer.configKind, offer.price, goods.Int(kShop["number10"]), offer.limit, goods.Int(kShop["number12"]),
              int{offer.priceRises}});
}

// The highest, when several goods sell the item.
int32_t GetShopIDByItemID(int32_t itemId) {
    int32_t shopId = -1;
    for (const TableRow goods : Rows(Table::Shop)) {
        if (goods.Int(kShop["goodsKind"]) == kItemGoods && goods.Int(kShop["goodsId"]) == itemId)
            shopId = std::max(shopId, goods.Id());
    }
    return shopId;
}

Results GetArenaShopInfoNum() {
    if (!IsLoaded(Table::Shop)) return {};
    return {std::ranges::count_if(Rows(Table::Shop), IsArenaGoods)};
}

// The table's ids are taken to be its line numbers, and the arena's goods to stand together.
Results GetArenaShopInfo(int32_t entry) {
    const std::vector<TableRow> lines = Rows(Table::Shop);
    const auto first = std::ranges::find_if(lines, IsArenaGoods);
    const TableRow goods = FindRow(Table::Shop, WrappingAdd(entry, first - lines.begin()));
    if (first == lines.end() || !goods) return {};
    return Results{goods.Id()}
        .append(Display(goods))
        .add({FirstOf(goods, kShop["price"]), FirstOf(goods, kShop["limit"]), goods.Int(kShop["number12"])});
}

Results GetSoulShopDataByIndex(int32_t index) {
    const SoulShopItem* item = Player<SoulShop>().GetSoulShopDataByIndex(index);
    const TableRow goods = item ? FindRow(Table::Shop, item->shopItemId) : TableRow();
    if (!goods) return {};
    return {item->shopItemId,
            item->itemValue,
            goods.Text(kShop["name"]),
            goods.Text(kShop["icon"]),
            goods.Int(kShop["goodsKind"]),
            goods.Int(kShop["goodsId"]),
            FirstOf(goods, kShop["price"]),
            goods.Int(kShop["number13"])};
}

int32_t GetBuyTimes(int8_t kind, lua::TestedAs<std::string_view, int8_t> subKind, lua::Untested<int32_t> id) {
    return Player<BuyTimes>().Count(BuyTimes::Key(kind, subKind, static_cast<uint16_t>(id.value)));
}

// The prices are listed in the order of the day's purchases, of which the record counts those left.
std::optional<int32_t> GetBuyFoodMoney(int32_t vipLevel) {
    const VipTabInfo* vip = ElementAt(Constants().g_sVIPData, vipLevel);
    if (!vip || !FindRow(Table::Vip, vipLevel)) return std::nullopt;
    const std::vector<int32_t> prices = string_split(vip->buyDia);
    const auto left = static_cast<int32_t>(GetUserInfo().buyStaminaLeft);
    return ValueAt(prices, CountOf(prices) - (left <= 0 || prices.size() == 1 ? 1 : left));
}

// By BagKind.
constexpr std::pair<const char*, BagExpansion ServerConstants::*> kBagExpansions[] = {
    {"GetCardBagExpandInfo", &ServerConstants::g_sCardBag},
    {"GetBankExpandInfo", &ServerConstants::g_sBankBag},
    {"GetEquipBagExpandInfo", &ServerConstants::g_sEquipBag},
    {"GetItemBagExpandInfo", &ServerConstants::g_sItemBag},
};

std::optional<int32_t> GetShopInfo(int32_t bagKind) {
    const auto* bag = ElementAt(kBagExpansions, bagKind);
    if (!bag) return std::nullopt;
    return (Constants().*bag->second).price;
}

Results GetUserBuyBagInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.cardCountLimit,
            Player<Equipment>().equipBagSize,
            info.bankSize,
            info.buyBagValue2,
            info.buyBagValue3,
            0,
            0,
            0};
}

void RegisterBagRoom(ScriptClass& global) {
    for (const auto& [name, member] : kBagExpansions)
        global.def(name, "-> step, price",
                   [bag = member] { return std::pair((Constants().*bag).step, (Constants().*bag).price); });
    global.def<GetShopInfo>("GetShopInfo", "bagKind -> price");
    global.def<GetUserBuyBagInfo>(
        "GetUserBuyBagInfo",
        "-> cardCountLimit, equipBagSize, bankSize, buyBagValue2, buyBagValue3, zero1, zero2, zero3");
    global.def<RequestBuyBag>("RequestBuyBag", "bagKind")
        .sends({PktCS_ReqBuyBag::kId})
        .describe(
            "Buys room in a bag with diamonds: bagKind 0 the card bag, 1 the bank, 2 the equipment bag, 3 the item "
            "bag.");
}

}  // namespace

void RegisterShopFunctions(ScriptClass& global) {
    RegisterBagRoom(global);
    global.def("GetShopNum", "-> count", [] { return RowCount(Table::Shop); });
    global.def("GetShopInfo_New",
               "shopId -> shopId, shopKind, value2, icon, name, text, goodsKind, goodsId, configValue, price, value10, "
               "limit, value12, isPriceRising",
               RowGetter(Table::Shop, GoodsInfo));
    global.def("GetShopInfo_ProductId", "shopId -> productId", CellGetter(Table::Shop, {CellAt(kShop["goodsId"])}));
    global.def("GetShopInfo_Name", "shopId -> name", TextGetter(Table::Shop, kShop["name"]));
    global.def("GetShopInfo_Icon", "shopId -> icon", TextGetter(Table::Shop, kShop["icon"]));
    global.def<GetShopIDByItemID>("GetShopIDByItemID", "itemId -> shopId");
    global.def<GetArenaShopInfoNum>("GetArenaShopInfoNum", "-> count");
    global.def<GetArenaShopInfo>("GetArenaShopInfo",
                                 "entry -> shopId, icon, name, text, goodsKind, goodsId, price, limit, value12");
    global.def<GetBuyTimes>("GetBuyTimes", "kind, subKind, id -> count");
    global.def<GetBuyFoodMoney>("GetBuyFoodMoney", "vipLevel -> price");
    global
        .def("RequestShopBuy", "shopId, count, flag",
             [](int32_t shopId, int32_t count, lua::Untested<int32_t> flag) { RequestShopBuy(shopId, count, flag); })
        .sends({PktCS_ReqShopBuy::kId})
        .describe(
            "Buys count of the goods of the shop's row shopId (column 0 of shop.tsv, not its goodsId column); flag "
            "goes to the server as it is, 0 when left out.");

    global.def("GetSoulShopDataCount", "-> count", [] { return Player<SoulShop>().soulShopList.size(); });
    global.def<GetSoulShopDataByIndex>("GetSoulShopDataByIndex",
                                       "index -> shopId, value2, name, icon, goodsKind, goodsId, price, value13");
    global.def<RequestSoulShopInfo>("RequestSoulShopInfo", "kind")
        .sends({PktCS_ReqSoulShopInfo::kId})
        .describe("Asks the server for the soul shop's goods; kind 0 is what a login asks for.");
    global.def<RequestSoulShopBuy>("RequestSoulShopBuy", "item")
        .sends({PktCS_ReqBuySoulShop::kId})
        .describe("Buys an entry of the soul shop: the value that the server listed for it.");
}

}  // namespace tavimor
