/*
 * Exercises buying in its several forms: the ordinary shop, stamina, the soul shop, bag space and
 * card draws. Prices and limits come from two sources, the local table and the server's constants,
 * and the tests show which one wins for a given player. Purchase counts are not advanced by a
 * successful buy but come with the next user data, so the tests send that answer before reading a
 * price again. Events are taken after each step, since leftovers would fail the next exact
 * comparison.
 */
#include "core/tables/shop.h"

#include "player/constants.h"
#include "player/login_values.h"
#include "player/play_clock.h"
#include "player/user_data.h"
#include "protocol/shop.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three rows all offer goods 40, so look-ups by goods must choose between them. Row 1 alone has
// type 1, and is the one the arena shop lists.
class ShopAnswers : public OnlineTest {
public:
    ShopAnswers() {
        // Column names are resolved at compile time, as consteval demands.
        constexpr auto column = [](std::string_view name) consteval { return kShop[name]; };
        SetTable(Table::Shop, {{0,
                                {{column("number2"), 2},
                                 {column("icon"), "i"},
                                 {column("name"), "Hay"},
                                 {column("description"), "d"},
                                 {column("goodsId"), 40},
                                 {column("price"), "99"},
                                 {column("number10"), 10},
                                 {column("limit"), "9"},
                                 {column("number12"), 12},
                                 {column("number13"), 13}}},
                               {1,
                                {{column("type"), 1},
                                 {column("icon"), "j"},
                                 {column("name"), "Gem"},
                                 {column("description"), "e"},
                                 {column("goodsKind"), 4},
                                 {column("goodsId"), 40},
                                 {column("price"), "7|8"},
                                 {column("limit"), "2|3"}}},
                               {500, {{column("goodsId"), 40}, {column("price"), "5"}, {column("limit"), "1"}}}});
        // Bars separate the steps of a price and the entries of a limit: entry 0 costs 10, then
        // 20, then 50.
        Player<ServerConstants>().g_shop_config.Overwrite({{0, 6, "10|20|50", "1|3"}, {1, 6, "1", "1|1"}});
    }

    // Sends the day's total, not an increase. The second entry has its own kind and a fixed count
    // of 6, which shows that counts for the same goods are kept apart. The events of this answer
    // are dropped so that callers see only their own.
    void SendPurchasesToday(int32_t count) {
        auto user = WithResult<PktSC_AckUserData>(0);
        user.limitBuyTimes = {{0, 0, 40, count}, {1, -2, 40, 6}};
        server.Answer(user);
        TakeEvents();
    }

    // Price, a value of the table, and limit.
    static std::string Offer(int id) {
        return Call("unpack({Global:GetShopInfo_New(" + std::to_string(id) + ")}, 10, 12)");
    }
};

TEST_F(ShopAnswers, PricesRiseWithEachPurchaseUntilTheServerRefuses) {
    EXPECT_EQ(Call("Global:GetShopInfo_New(0)"), "0 0 2 i Hay d 0 40 6 10 10 3 12 1");
    // The first price is 10; after one purchase it is 20, after two 50, and after three it stays
    // at the last step, 50.
    for (int bought = 0; const char* nextOffer : {"20 10 3", "50 10 3", "50 10 3"}) {
        // The id is sent in two bytes, so 65536 becomes 0.
        RunChunk("Global:RequestShopBuy(65536, 1)");
        EXPECT_EQ(server.ExpectBody(201), Hex("88776655 44332211 0000 0100 00"));
        server.AnswerBody(202, Hex("00 00"));
        EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 217, 219, 12));
        EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(s_shop_buy_success)", "GED_BUY_SUCCEDED",
                                                  "GED_CLOSE_SHOP_BUYNUM", "GED_ARENA_BUY_SUCCESS"));
        SendPurchasesToday(++bought);
        EXPECT_EQ(Offer(0), nextOffer);
    }
    // The kind may be given as a numeric string, and a call without the goods id gets 0.
    EXPECT_EQ(Call("Global:GetBuyTimes(0, '0', 40), Global:GetBuyTimes(1, -2, 40), Global:GetBuyTimes(0, 0)"), "3 6 0");

    for (const int result : {2, 5, 6}) server.Answer(WithResult<PktSC_AckShopBuy>(result));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOPBUYACK_BAG_NOT_ENOUGH", "GED_SHOW_PROMPT(wingNoEnough)"));
    // A last byte of 01 replaces the four events of a normal purchase by a single one and asks for
    // fewer refreshes.
    server.AnswerBody(202, Hex("00 01"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOP_BUYNUM_USE_NOW_SUCCESS"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
}

TEST_F(ShopAnswers, TheTableHoldsWhereTheServerSetsNoLimit) {
    EXPECT_EQ(Offer(1), "7 0 2");
    EXPECT_EQ(Offer(500), "5 0 1");
    // A negative count is treated like none and gives the first price.
    SendPurchasesToday(-4);
    EXPECT_EQ(Offer(0), "10 10 3");
    // The server's limits have two entries, so levels 2 and above find none. Price and limit then
    // both come from the table, 99 and 9; the largest level guards against an index that
    // overflows.
    for (const uint32_t level : {2u, UINT32_MAX}) {
        GetUserInfo().vipLevel = level;
        EXPECT_EQ(Offer(0), "99 10 9");
    }
    ExpectCalls({{"Global:GetArenaShopInfoNum(), Global:GetArenaShopInfo(0)", "1 1 j Gem e 4 40 7 2 0"},
                 {"Global:GetArenaShopInfo(1)", ""},
                 {"Global:GetShopIDByItemID(40), Global:GetShopIDByItemID(41)", "500 -1"}});
}

TEST_F(ShopAnswers, StaminaGetsDearerAsThePurchasesRunOut) {
    SetTable(Table::Vip, {{1, {}}, {20, {}}});
    Player<ServerConstants>().g_sVIPData[1].buyDia = "10|20|40";
    // The step is the number of prices less the purchases left: 3 - 3 picks 10 and 3 - 1 picks 40.
    // With none left the last price holds, and with 4 left the step would be negative, so the
    // price is 0.
    for (const auto& [left, price] : {std::pair(4, "0"), {3, "10"}, {1, "40"}, {0, "40"}}) {
        GetUserInfo().buyStaminaLeft = left;
        EXPECT_EQ(Call("Global:GetBuyFoodMoney(1)"), price);
    }
    // Level 0 has no row and level 20 has a row but no prices set; neither returns a value.
    ExpectCalls({{"Global:GetBuyFoodMoney(0)", ""}, {"Global:GetBuyFoodMoney(20)", ""}});
}

TEST_F(ShopAnswers, TheSoulShopKeepsItsGoodsThroughARefusal) {
    EXPECT_EQ(Call("Global:GetSoulShopDataByIndex(0)"), "");
    RunChunk("Global:RequestSoulShopInfo(1) Global:RequestSoulShopBuy(1)");
    EXPECT_EQ(server.ExpectBody(227), Hex("44332211 88776655 01"));
    EXPECT_EQ(server.ExpectBody(229), Hex("44332211 88776655 01000000"));
    // The body holds the time 60, a count of 2 and four pairs. Only the last two pairs, shop ids 0
    // and 1 with 2 and 5, are seen by scripts; the nines are not.
    server.AnswerBody(228, Hex("00 3c000000 0200 0900000009000000 0900000009000000 0000000002000000 0100000005000000"));
    // This refusal carries zero for time and count, which must not overwrite the goods and the
    // time already held.
    server.AnswerBody(228, Hex("01 00000000 0000"));
    for (const int result : {0, 1}) server.Answer(WithResult<PktSC_AckBuySoulShop>(result));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SOUL_SHOP_INFO_SUCCESS", "GED_SOUL_SHOP_BUY_SUCCESS"));
    EXPECT_EQ(Player<PlayClock>().soulShopTime, 60u);
    // Names and prices are taken from the shop table by id, and a negative index gives the first
    // goods.
    ExpectCalls({{"Global:GetSoulShopDataCount(), Global:GetSoulShopDataByIndex(1)", "2 1 5 Gem j 4 40 7 0"},
                 {"Global:GetSoulShopDataByIndex(-1)", "0 2 Hay i 0 40 99 13"}});
}

TEST_F(ShopAnswers, OnlyTheCardBagRaisesTheCardLimit) {
    Player<ServerConstants>().g_sEquipBag = {5, 30};
    EXPECT_EQ(Call("Global:GetShopInfo(2), Global:GetEquipBagExpandInfo()"), "30 5 30");
    RunChunk("Global:RequestBuyBag(2)");
    EXPECT_EQ(server.ExpectBody(65), Hex("88776655 44332211 02"));
    // In answer 66 the result comes first and the bag second. Bag 02 is bought here and bag 00 is
    // refused, so the card limit must still be 0; it becomes 5 only with the success for bag 00
    // below.
    server.AnswerBody(66, Hex("00 02"));
    server.AnswerBody(66, Hex("01 00"));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_REFRESH_EQUIP_BAG_RATIO", "GED_SHOW_BUY_EQUIP_BAG_SUCCESSFULLY",
                            "GED_SHOW_PROMPT(EqBoxLimiteUpSucceed)", "GED_SHOW_PROMPT(BuyGoodsBoxLimite)"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
    EXPECT_EQ(GetUserInfo().cardCountLimit, 0);
    server.AnswerBody(66, Hex("00 00"));
    EXPECT_EQ(GetUserInfo().cardCountLimit, 5);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_BUY_HERO_BAG", "GED_SHOW_BUY_HERO_BAG_SUCCESSFULLY",
                                              "GED_SHOW_PROMPT(HeroBoxLimiteUpSucceed)"));

    for (const char* answer : {"00 01", "00 03", "02 00"}) server.AnswerBody(66, Hex(answer));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_SHOW_PROMPT(s_shop_buy_success)", "GED_SHOW_BUY_BANK_BAG_SUCCESSFULLY",
                            "GED_SHOW_PROMPT(GoodsBoxLimiteUpSucceed)", "GED_SHOW_BUY_ITEM_BAG_SUCCESSFULLY",
                            "GED_SHOW_PROMPT(DiamondsNotEnough)"));
    EXPECT_EQ(GetUserInfo().cardCountLimit, 5);
}

TEST_F(ShopAnswers, ADrawReplacesThePreviousResults) {
    RunChunk("Global:SetRaffleCardInfo(1, 2, 3) Global:RequestRaffleMessage(5, 1, -1)");
    EXPECT_EQ(server.ExpectBody(45), Hex("88776655 44332211 05 01 ff"));
    server.AnswerBody(46, Hex("03"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(HeroBoxHaveBenfullTo3)"));
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    EXPECT_EQ(Call("Global:GetRaffleCardInfo(0)"), "");

    // Result 01 still delivers cards here. Each entry is one byte and three two-byte numbers; the
    // second entry's 7 and 3 come first in the script's result and its leading 04 last.
    server.AnswerBody(46, Hex("01 05 02 00 6500 0100 ffff 04 0700 0300 ffff"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(12, 10, 47));
    EXPECT_EQ(Call("Global:GetRaffleCount(), Global:GetRaffleCardInfo(1)"), "2 7 3 0 0 0 0 4");
    // The draw above and these three answers together raise only two events.
    for (const char* body : {"00 00 00", "00 08 01 00 6500 0100 ffff", "00 09 01 00 6500 0100 ffff"})
        server.AnswerBody(46, Hex(body));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_INVITE_HERO_SUCCESS", "GED_SHOW_RAFFLESUCCESS"));

    Player<LoginValues>().raffleNeedFriendCount = 20;
    GetUserInfo().rewardGetTime1 = kStartTime - 60;
    // The second time lies one second ahead, and the difference of -1 shows as an unsigned 32-bit
    // number, 4294967295.
    GetUserInfo().rewardGetTime2 = kStartTime + 1;
    // The number after the underscore multiplies the constant: 20 times 10 is 200.
    ExpectCalls({{"Global:GetBuyConfingValue('RaffleNeedFriendCount_10')", "200"},
                 {"Global:GetRewardGetTime()", "60 4294967295"},
                 {"Global:GetInviteHeroInfo(3, 3)", "0 0 0 65535 0"},
                 {"Global:GetInviteHeroInfo(3, 4)", ""}});
}

}  // namespace
}  // namespace tavimor::test
