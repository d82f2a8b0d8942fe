/*
 * Checks how bag totals from the server turn into the stacks that Lua reads, and what using,
 * selling, refusals and treasures do. An answer first changes the player's data, then events and
 * follow-up requests tell the rest of the game, so the tests look at all three. Events and request
 * ids are taken in the order they were raised, which makes that order part of what is checked.
 */
#include "player/items.h"

#include "core/tables/items.h"
#include "player/constants.h"
#include "player/equipment.h"
#include "player/user_data.h"
#include "protocol/treasures.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Fills the item table once for every test. Row 5 has no sortOrder, which places it before row 8
// with sortOrder 1; some tests also use ids without a row, such as 77 and 99.
class ItemAnswers : public OnlineTest {
public:
    ItemAnswers() {
        SetTable(Table::Items, {{1, {{kItems["expend_name"], "Key"}, {kItems["sortOrder"], 9}}},
                                {5,
                                 {{kItems["expend_name"], "Hay"},
                                  {kItems["expend_icon"], "h.png"},
                                  {kItems["expend_desc"], "Dry"},
                                  {6, 1},
                                  {7, 1},
                                  {12, 30},
                                  {20, 8}}},
                                {8, {{kItems["expend_name"], "Box"}, {kItems["sortOrder"], 1}, {22, 70}, {26, 5}}}});
    }

    // Each pair is a count followed by an item id, so {1002, 5} means 1002 pieces of item 5.
    void SendBag(std::vector<Expendable> items) {
        auto bag = WithResult<PktSC_AckExpendInfo>(0);
        bag.items = std::move(items);
        server.Answer(bag);
    }
};

TEST_F(ItemAnswers, TotalsBecomeSortedStacks) {
    // The stacks become 999 and 3 of item 5, 2 of item 8 and 1 of item 77, which sorts last
    // because it has no row. The zero count leaves no stack. Piece numbers run through the stacks
    // in that order: 0 to 1001 are item 5, 1002 and 1003 item 8, 1004 item 77, and 1005 is past
    // the end.
    SendBag({{1, 77}, {2, 8}, {0, 1}, {1002, 5}});
    // A result other than 0 must neither raise the refresh events again nor empty the bag that was
    // just filled.
    server.Answer(WithResult<PktSC_AckExpendInfo>(1));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_REFRESH_ITEM", "GED_REFRESH_REFINESTONE_NUMBER"));
    ExpectCalls({
        {"Global:GetExpendCount(), Global:GetItemCountBy_IDinTable(5), Global:GetExpendTypeCount()", "1005 1002 2"},
        {"Global:GetItemDiplayInfoBy_IDinBag(0)", "5 Hay h.png Dry 999 8 1 1"},
        {"Global:GetItemDiplayInfoBy_IDinBag(3)", ""},
        {"Global:GetExpendId(-1), Global:GetExpendId(1001), Global:GetExpendId(1002), Global:GetExpendId(1005)",
         "-1 5 8 -1"},
        {"Global:GetExpendInfoByType(5)", "3 30 Hay 1"},
        {"Global:GetExpendInfoByType(77)", "1 0 nil 3"},
        {"Global:GetExpendInfoByType(1)", "0 0 nil -1"},
        {"Global:GetExpendInfo(1, 'expend_name'), Global:GetExpendInfo(5, 'expend_name')", "Key"},
        {"Global:GetItemUseInfoByTemplateId(8, 'gain_honor'), Global:GetItemUseInfoByTemplateId(8, "
         "'expend_composeTarget')",
         "70 5"},
    });
}

TEST_F(ItemAnswers, AHugeCountFillsABoundedNumberOfStacks) {
    // At 999 a stack, INT32_MAX pieces would need over two million stacks, so the list stops at
    // the limit per item. The negative count adds none.
    SendBag({{INT32_MAX, 5}, {INT32_MIN, 8}});
    EXPECT_EQ(Player<Items>().stackList.size(), size_t{Items::kMaxStacksPerItem});
}

TEST_F(ItemAnswers, RemovingAStoneTakesOneFromItsStackOnly) {
    SendBag({{3, 5}, {1, 8}});
    // Item 5 goes from 3 to 2. Ids that are not in the bag are ignored, and item 8 keeps its 1.
    for (const int32_t id : {5, 99, -1}) Player<Items>().RemoveStone(id);
    EXPECT_EQ(Call("Global:GetItemCountBy_IDinTable(5), Global:GetItemCountBy_IDinTable(8)"), "2 1");
}

TEST_F(ItemAnswers, UsingRefreshesEveryBagAndKeepsTheYield) {
    RunChunk("Global:UseExpendable('', 1) Global:UseExpendable('8|2', 1)");
    // Using sends the flag 01 and the item id only; the 2 behind the bar does not appear in the
    // request.
    EXPECT_EQ(server.ExpectBody(113), Hex("44332211 88776655 01 08000000"));
    // After the result come a signed byte (0a = 10), the item id 5 and the count 3, which Lua gets
    // back with the name from row 5. The later ff reads as -1 and replaces the earlier yield,
    // leaving a count of 0.
    server.AnswerBody(114, Hex("00 0a 05000000 03000000"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 12, 217, 219, 209));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USE_ITEM_SUCESSFULLY"));
    EXPECT_EQ(Call("Global:GetOpenBoxInfo()"), "10 3 Hay");
    server.AnswerBody(114, Hex("00 ff"));
    EXPECT_EQ(Call("Global:GetOpenBoxInfo()"), "-1 0");
}

TEST_F(ItemAnswers, SellingSendsWholePairsThatFit) {
    RunChunk("Global:UseExpendable(('5|1|'):rep(121), 0) Global:UseExpendable('7|3|9', 0)");
    // Selling has the flag 00, then the number of pairs. 7|3 becomes the 16-bit count 3, two zero
    // bytes and the id 7; the 9 is dropped because no count follows it.
    EXPECT_EQ(server.ExpectBody(113), Hex("44332211 88776655 00 01 0300 0000 07000000"));
    server.AnswerBody(114, Hex("01 ff"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 217));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SELL_ITEM_SUCESSFULLY"));
}

TEST_F(ItemAnswers, ARefusalSaysWhetherTheBagCanStillGrow) {
    Player<ServerConstants>().g_max_expend_bag = 220;
    // One below the limit of 220 the prompts offer an exchange, at the limit they say the bag is
    // full. Results 3 and 5 pick between the equipment and the item wording, and 8 prompts at
    // neither size.
    for (const uint16_t size : {219, 220}) {
        Player<Equipment>().equipBagSize = Player<Items>().itemBagSize = size;
        for (const int result : {3, 5, 8}) server.Answer(WithResult<PktSC_AckUseExpendable>(result));
    }
    server.Answer(WithResult<PktSC_AckItemCompose>(3));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_SHOW_PROMPT(EqBoxHaveBenfullToExchange)",
                            "GED_SHOW_PROMPT(GoodsBoxHaveBenfullToExchange)", "GED_SHOW_PROMPT(EQBagFullToCantUse)",
                            "GED_SHOW_PROMPT(ItemBagFullToCantUse)", "GED_CARD_SKILLUP_COMPOSE_ERROR(BagNotEnough)"));
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
}

TEST_F(ItemAnswers, TreasuresGivePointsByTheirLevel) {
    SetTable(Table::Treasures, {{2, {{1, "Seal"}, {3, "c"}, {4, "d"}, {5, 6}, {7, "5|10|20"}}}});
    // Treasure 2 arrives with level 3, which picks the third number of "5|10|20", so its points
    // are 20.
    server.AnswerBody(106, Hex("00 01 02 03 00000000"));
    server.AnswerBody(106, Hex("02"));
    // Treasure 9 gets level 4 without a table row, so it is listed with empty texts and zero
    // points.
    RunChunk("Global:ChangeCimelia(2) Global:UpdateTreasuerInfo(9, 4) Global:OnCimeliaChanged(2)");
    EXPECT_EQ(server.ExpectBody(103), Hex("44332211 88776655 02000000"));
    // The result is a signed byte: fd is -3, and the event passes it on with its sign.
    server.AnswerBody(104, Hex("fd"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ACTIVITE_HIDDEN_DUNGEON_SUCCESS", "GED_CHANGE_TREASURE_RESULT(-3)"));
    ExpectCalls(
        {{"Global:GetCimeliaInfoById(2)", "Seal c 6 20 d 3"},
         {"Global:GetCimeliaInfoById(9)", "  0 0  4"},
         {"Global:GetCimeliaIdByIndex(1), Global:GetCimeliaIdByIndex(2), Global:GetEquipTreasureId()", "9 -1 -1"},
         {"Global:GetCimeliaNeedPointsById(9)", "nil"}});
}

}  // namespace
}  // namespace tavimor::test
