/*
 * Gives Lua the goods of the ordinary, arena and soul shops, the day's purchase counts, and the
 * prices and sizes of the player's bags. Goods are rows of the shop table; GoodsInfo passes them
 * through OfferFor, where the server's configuration can replace price and limit, while the arena
 * and soul shop getters take the first number of the table's own lists. Bag prices and VIP prices
 * come from the server's constants, so they mean something only after login. Purchases themselves
 * are requests sent to the server.
 */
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
// The price and limit cells hold a list of numbers as text; this splits the list and takes the
// number at place 0.
int32_t FirstOf(TableRow goods, Column list) { return ValueAt(string_split(goods.Text(list)), 0); }

bool IsArenaGoods(TableRow goods) { return goods.Int(kShop["type"]) == kArenaShop; }

// These five values stand in the middle of the results of both GoodsInfo and GetArenaShopInfo.
// Scripts read results by position, so a value added here shifts those that follow in both
// functions and has to be added to both result lists.
Results Display(TableRow goods) {
    return {goods.Text(kShop["icon"]), goods.Text(kShop["name"]), goods.Text(kShop["description"]),
            goods.Int(kShop["goodsKind"]), goods.Int(kShop["goodsId"])};
}

Results GoodsInfo(TableRow goods) {
    // The offer is worked out once, so that kind, price, limit and the rising mark belong
    // together. The mark is turned into the number 1 or 0, and as Lua counts 0 as true, a script
    // has to compare it.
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
        // A goodsId is an item's id only when goodsKind says so; goods of another kind may carry
        // the same number, hence the test of both cells.
        if (goods.Int(kShop["goodsKind"]) == kItemGoods && goods.Int(kShop["goodsId"]) == itemId)
            shopId = std::max(shopId, goods.Id());
    }
    return shopId;
}

Results GetArenaShopInfoNum() {
    // A table that isn't loaded gives no value, which a script can tell from the 0 of a table
    // without arena goods.
    if (!IsLoaded(Table::Shop)) return {};
    return {std::ranges::count_if(Rows(Table::Shop), IsArenaGoods)};
}

// The table's ids are taken to be its line numbers, and the arena's goods to stand together.
Results GetArenaShopInfo(int32_t entry) {
    const std::vector<TableRow> lines = Rows(Table::Shop);
    const auto first = std::ranges::find_if(lines, IsArenaGoods);
    // The line of the first arena goods plus the entry is used as an id: with that line at 40,
    // entry 2 looks up id 42. The row found isn't tested for its shop, so the entry has to stay
    // from 0 to below GetArenaShopInfoNum.
    const TableRow goods = FindRow(Table::Shop, WrappingAdd(entry, first - lines.begin()));
    // Both tests are needed. Without arena goods, first is the end of the lines, and a negative
    // entry could still add up to the id of an ordinary row.
    if (first == lines.end() || !goods) return {};
    return Results{goods.Id()}
        .append(Display(goods))
        .add({FirstOf(goods, kShop["price"]), FirstOf(goods, kShop["limit"]), goods.Int(kShop["number12"])});
}

Results GetSoulShopDataByIndex(int32_t index) {
    const SoulShopItem* item = Player<SoulShop>().GetSoulShopDataByIndex(index);
    const TableRow goods = item ? FindRow(Table::Shop, item->shopItemId) : TableRow();
    // This one test covers a missing item as well as a missing row, because a null item gives an
    // empty TableRow above. Only after it may item be dereferenced.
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
    // The id is cut to its low 16 bits for the key, so 65537 is counted as 1. Kind, subKind and id
    // together name one thing bought.
    return Player<BuyTimes>().Count(BuyTimes::Key(kind, subKind, static_cast<uint16_t>(id.value)));
}

// The prices are listed in the order of the day's purchases, of which the record counts those left.
std::optional<int32_t> GetBuyFoodMoney(int32_t vipLevel) {
    const VipTabInfo* vip = ElementAt(Constants().g_sVIPData, vipLevel);
    // The level needs both an entry in the server's VIP data and a row in the VIP table; either
    // one missing gives no price.
    if (!vip || !FindRow(Table::Vip, vipLevel)) return std::nullopt;
    const std::vector<int32_t> prices = string_split(vip->buyDia);
    const auto left = static_cast<int32_t>(GetUserInfo().buyStaminaLeft);
    // Counts back from the end of the list. With prices 10, 20 and 30, 3 purchases left give place
    // 0 and the price 10, and 1 left gives place 2 and 30; 0 left also takes place 2, the last
    // price. A single price is used for any number left, since 5 left would otherwise ask for
    // place -4.
    return ValueAt(prices, CountOf(prices) - (left <= 0 || prices.size() == 1 ? 1 : left));
}

// Ties a script function to the constant it reads. The constant is held as a pointer to a member
// and not as a value, so the getter reads the server's constants at each call and sees what a
// login brought in after registration.
struct BagExpansionGetter {
    const char* name;
    BagExpansion ServerConstants::*bag;
    const char* description;
};

// By BagKind.
constexpr BagExpansionGetter kBagExpansions[] = {
    {"GetCardBagExpandInfo", &ServerConstants::g_sCardBag,
     "How many places one purchase adds to the card bag, and its diamond price, from the server's constants after "
     "login."},
    {"GetBankExpandInfo", &ServerConstants::g_sBankBag,
     "How many places one purchase adds to the card bank, and its diamond price, "
     "from the server's constants after login."},
    {"GetEquipBagExpandInfo", &ServerConstants::g_sEquipBag,
     "How many places one purchase adds to the equipment bag, and its diamond price, "
     "from the server's constants after login."},
    {"GetItemBagExpandInfo", &ServerConstants::g_sItemBag,
     "How many places one purchase adds to the item bag, and its diamond price, "
     "from the server's constants after login."},
};

std::optional<int32_t> GetShopInfo(int32_t bagKind) {
    // The bagKind is the place in kBagExpansions, so the order of that array is part of what
    // scripts rely on: 2 is the equipment bag. A kind outside 0 to 3 gives no price.
    const auto* bag = ElementAt(kBagExpansions, bagKind);
    if (!bag) return std::nullopt;
    return (Constants().*bag->bag).price;
}

Results GetUserBuyBagInfo() {
    const UserInfo& info = GetUserInfo();
    // The order differs from bagKind: the equipment bag comes second and the bank third, while
    // bagKind 1 is the bank and 2 the equipment bag. The closing zeros keep the number of results
    // at eight.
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
    for (const auto& [name, member, description] : kBagExpansions)
        global
            .def(name, "-> step, price",
                 [bag = member] { return std::pair((Constants().*bag).step, (Constants().*bag).price); })
            .describe(description);
    global.def<GetShopInfo>("GetShopInfo", "bagKind -> price")
        .describe(
            "The diamond price of enlarging a bag, from the server's constants after login: bagKind 0 the card "
            "bag, 1 the bank, 2 the equipment bag, 3 the item bag. Not a shop's goods: those are "
            "GetShopInfo_New's.");
    global
        .def<GetUserBuyBagInfo>(
            "GetUserBuyBagInfo",
            "-> cardCountLimit, equipBagSize, bankSize, buyBagValue2, buyBagValue3, zero1, zero2, zero3")
        .describe(
            "The sizes of the player's bags from the user data: the card bag, the equipment bag and the "
            "bank; then two more values of the user data that the server gives their meaning, not named "
            "here; then three 0s.");
    global.def<RequestBuyBag>("RequestBuyBag", "bagKind")
        .sends({PktCS_ReqBuyBag::kId})
        .describe(
            "Buys room in a bag with diamonds: bagKind 0 the card bag, 1 the bank, 2 the equipment bag, 3 the item "
            "bag.");
}

}  // namespace

void RegisterShopFunctions(ScriptClass& global) {
    RegisterBagRoom(global);
    global.def("GetShopNum", "-> count", [] { return RowCount(Table::Shop); })
        .describe("How many goods the shop table has, both shops together.");
    global
        .def("GetShopInfo_New",
             "shopId -> shopId, shopKind, number2, icon, name, description, goodsKind, goodsId, serverKind, price, "
             "number10, limit, number12, isPriceRising",
             RowGetter(Table::Shop, GoodsInfo))
        .describe(
            "The goods of that shop id (the table's id, which RequestShopBuy takes): the id, the shop (0 ordinary, "
            "1 the arena's), the table's number2, icon, name, description, goods kind (0 an item), goods id, the kind "
            "that the server's shop configuration gives these goods (-1 without one), the price in diamonds, the "
            "table's number10, the day's purchase limit, number12, and 1 when the price rises with each purchase, "
            "else 0. In the ordinary shop the server's configuration, sent after login, sets the price by the "
            "day's purchases and the limit by the VIP level, where it has one for that level; else the table's "
            "price and limit hold. The meaning of number2, number10 and number12 lies with the game's data.");
    global.def("GetShopInfo_ProductId", "shopId -> goodsId", CellGetter(Table::Shop, {CellAt(kShop["goodsId"])}))
        .describe("The goods id of that shop id: the id of the item sold, for goods of kind 0.");
    global.def("GetShopInfo_Name", "shopId -> name", TextGetter(Table::Shop, kShop["name"]))
        .describe("The name of the goods of that shop id.");
    global.def("GetShopInfo_Icon", "shopId -> icon", TextGetter(Table::Shop, kShop["icon"]))
        .describe("The icon of the goods of that shop id.");
    global.def<GetShopIDByItemID>("GetShopIDByItemID", "itemId -> shopId")
        .describe(
            "The shop id of the goods that sell that item (goods kind 0), the highest when several do; -1 "
            "when none does.");
    global.def<GetArenaShopInfoNum>("GetArenaShopInfoNum", "-> count")
        .describe("How many goods of the shop table belong to the arena's shop.");
    global
        .def<GetArenaShopInfo>("GetArenaShopInfo",
                               "entry -> shopId, icon, name, description, goodsKind, goodsId, price, limit, number12")
        .describe(
            "The arena shop's goods at that entry, from 0: those whose id is the line of the table's first "
            "arena goods plus entry, so the arena's goods must stand together with ids equal to their lines. "
            "The price and the limit are the first numbers of the table's lists; number12 is the table's.");
    global.def<GetBuyTimes>("GetBuyTimes", "kind, subKind, id -> count")
        .describe(
            "How many purchases the player made today of one thing, from the user data: for shop goods "
            "kind is the shop (0 or 1), subKind the goods kind and id the goods id. 0 for none.");
    global.def<GetBuyFoodMoney>("GetBuyFoodMoney", "vipLevel -> price")
        .describe(
            "The diamond price of the next stamina purchase at that VIP level, from the server's VIP "
            "prices after login, by how many purchases are left today; the last price once none is left. "
            "Nothing when the VIP table has no row of that level.");
    global
        .def("RequestShopBuy", "shopId, count, flag",
             [](int32_t shopId, int32_t count, lua::Untested<int32_t> flag) { RequestShopBuy(shopId, count, flag); })
        .sends({PktCS_ReqShopBuy::kId})
        .describe(
            "Buys count of the goods of the shop's row shopId (column 0 of shop.tsv, not its goodsId column); flag "
            "goes to the server as it is, 0 when left out.");

    // Loop up to this count and not until a nil: GetSoulShopDataByIndex answers an index past the
    // end with the first goods, so such a loop might not stop.
    global.def("GetSoulShopDataCount", "-> count", [] { return Player<SoulShop>().soulShopList.size(); })
        .describe(
            "How many goods the soul shop offers, up to 8, from the server's soul shop answer asked at "
            "login and by RequestSoulShopInfo.");
    global
        .def<GetSoulShopDataByIndex>("GetSoulShopDataByIndex",
                                     "index -> shopId, itemValue, name, icon, goodsKind, goodsId, price, number13")
        .describe(
            "The soul shop's goods at that index, from 0 (an index outside the list reads the first): its "
            "shop id, the second number that the server sent with it (not named), then the shop table's "
            "name, icon, goods kind, goods id, first price and number13. Nothing when the table lacks the "
            "goods.");
    global.def<RequestSoulShopInfo>("RequestSoulShopInfo", "kind")
        .sends({PktCS_ReqSoulShopInfo::kId})
        .describe("Asks the server for the soul shop's goods; kind 0 is what a login asks for.");
    global.def<RequestSoulShopBuy>("RequestSoulShopBuy", "item")
        .sends({PktCS_ReqBuySoulShop::kId})
        .describe("Buys an entry of the soul shop: the value that the server listed for it.");
}

}  // namespace tavimor
