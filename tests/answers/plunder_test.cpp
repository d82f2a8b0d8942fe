/*
 * Drives the plunder and chip features from both ends: Lua chunks call the script functions, the
 * fake server checks the request bytes and answers, and the tests read the result back through
 * events, prompts, boxes and script getters. Choices made by one call stay in player state and
 * feed later ones, so the order of calls within a test matters: an aim or a template is set before
 * the fight that sends it. The chip tests share a fixture that fills the card and piece tables,
 * because the order of the chip list depends on them as well as on the answer.
 */
#include "combat/dispatcher.h"
#include "core/tables/cards.h"
#include "player/chips.h"
#include "player/constants.h"
#include "support/game/pvp_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

using Plundering = PvpTest;

TEST_F(Plundering, ATargetIsChosenAndFought) {
    GetUserInfo().plunderTimes = 2;
    RunChunk("Global:RequestChoseAim(61)");
    ExpectRequest(139, "88776655 44332211 3d000000");
    PktSC_AckPlunderTargetsList targets;
    // The answer claims 100 targets, but scripts are told 6, so the count from the server is not
    // passed on as it comes.
    targets.targetCount = 100;
    // The script gets these values in another order: 3 and 4 come after 5 to 9, and a final -1 is
    // added.
    targets.slots[1] = {42, 1, "Bot", 2, 3, 4, 5, 6, 7, 8, 9, 1};
    server.Answer(targets);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_PLUNDERTARGETSLIST"));
    ExpectCalls({{"Global:GetPlunderTargetsCount()", "6"},
                 {"Global:GetPlunderTargetInfo(1)", "42 1 Bot 2 5 6 7 8 9 3 4 1 -1"}});

    RunChunk("Global:SavePlunderUser(42, 'Bot', false, 3) Global:StartPlunderPVP(99)");
    // After the two leading ids come the revenge flag 00, target 42 as eight bytes, -1 for no
    // helper, the lineup, chip 61 (3d) from the aim chosen above, and the 3 given to
    // SavePlunderUser.
    ExpectRequest(145, "44332211 88776655 00 2a00000000000000 ffffffffffffffff LINEUP 3d000000 03000000 01");
    auto fight = Victory<PktSC_AckPlunderPvp>();
    fight.targetUserId = 42;
    fight.chipTemplateId = 61;
    fight.plunderValue = 1;
    server.Answer(fight);
    ExpectBattleOfType("3");
    EXPECT_EQ(Call("Global:GetPvPFightResult()"), "2 1 42 Bot Me 0 61 1 ");
    EXPECT_EQ(Call("Global:GetPlunderTimes()"), "1");

    // The same answer is sent again and only the saved revenge flag differs, so the client itself
    // decides whether an attempt is used up. The quest counter takes both fights.
    RunChunk("Global:SavePlunderUser(42, 'Bot', true, 3)");
    server.Answer(fight);
    EXPECT_EQ(Call("Global:GetPlunderTimes()"), "1") << "a revenge is free";
    EXPECT_EQ(GetUserInfo().questParams.plunderPvpCount, 2);

    ExpectPrompts<PktSC_AckPlunderPvp>({{1, "PlunderNotFindPlayer"},
                                        {2, "s_lbs_no_times"},
                                        {3, "LevelNotEnough"},
                                        {6, "TargetHaveNoChips"},
                                        {11, "PertectSucceedToCantRob"}});
}

TEST_F(Plundering, AHelperFightsForALostChip) {
    PktSC_AckPlunderRecord records;
    records.lost = {{.record = {-1, 42, "Foe", 61, 2, 3}}};
    server.Answer(records);
    EXPECT_EQ(Call("Global:GetPlunderLostDataByIndex(0)"), "-1 42 61 2 Foe 0 3");

    // No helpers have been offered yet, so index 0 names nobody: the call ends in an error box and
    // sends nothing.
    RunChunk("Global:StarPlunderPvPFight(42, 0, 0)");
    EXPECT_THAT(TakeBoxes(), ElementsAre(EndsWith("GameScriptFunctionPlunder function:StarPlunderPvPFight line:71")));
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    OfferHelpers(PvpHelperKind::Plunder, {{7}, {8}});
    // Index 5 is past the two helpers and falls back to the first, user 7. The mode byte is 02,
    // chip 61 matches the lost record, and unlike an own fight the body carries no lineup.
    RunChunk("Global:StarPlunderPvPFight(42, 5, 0)");
    ExpectRequest(145, "44332211 88776655 02 2a00000000000000 0700000000000000 3d000000 00000000 00");
    RunChunk("Global:StarPlunderPvPFight(42, 1, 0)");
    // One box covers both calls since the last check, although both of them sent a request.
    EXPECT_THAT(TakeBoxes(), ElementsAre(EndsWith("line:84")));
    EXPECT_EQ(server.Expect<PktCS_ReqPlunderPvp>().helperUserId, 8);
    EXPECT_EQ(Call("Global:GetPlunderHelperName()"), "Pal");
}

TEST_F(Plundering, TheChoicesAreKeptForTheNextFight) {
    RunChunk("Global:SetPlunderTimes(4) Global:SetPlunderProtectedTime(30)");
    // With the revenge flag saved, the later SetPlunderTimes(9) has no effect and the count stays
    // 4.
    RunChunk("Global:SavePlunderUser(42, 'Foe', true, 3) Global:SetPlunderTimes(9)");
    // Names are cut to 16 characters, so XYZ is dropped.
    RunChunk("Global:SetPlunderHelperName('0123456789abcdefXYZ')");
    ExpectCalls({{"Global:GetPlunderTimes(), Global:IsPlunderReverse()", "4 true"},
                 {"Global:GetPlunderProtectedTime(), Global:GetPlunderHelperName()", "30 0123456789abcdef"}});

    RunChunk("Global:RequestPlunderHelpers()");
    ExpectRequest(165, "88776655 44332211 00");
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(20));
    // Helpers are kept by kind: these two do not show in the LBS count. An index past the end
    // again yields the first.
    OfferHelpers(PvpHelperKind::Plunder, {{7, 1, 2, 3}, {8}});
    ExpectCalls({{"Global:GetPlunderHelpersCount(), Global:GetLBSHelpersCount()", "2 0"},
                 {"Global:GetPlunderHelperInfoByIndex(5)", "7 1 2 3"}});

    // Target 42, the revenge flag 01 and the 3 still come from the SavePlunderUser call above;
    // only the template is set anew.
    RunChunk("Global:SetPlunderTemplateId(61) Global:StartPlunderPVP(5)");
    ExpectRequest(145, "44332211 88776655 01 2a00000000000000 ffffffffffffffff LINEUP 3d000000 03000000 00");

    RunChunk("Global:RequestPlunderRecord()");
    ExpectRequest(147, "88776655 44332211");
    PktSC_AckPlunderRecord records;
    records.won = {{.record = {1, 43, "Mug", 62, 4, 5}}};
    records.won[0].opponentTeam.name = "Mugs";
    server.Answer(records);
    ExpectCalls(
        {{"Global:GetPlunderWinDataByIndex(0)", "1 43 62 4 Mug 0 5"}, {"Global:GetPlunderWinDataByIndex(1)", ""}});
    // With 2 as its second argument the call leaves the arena enemy's name empty; with 1 it takes
    // the team of the won record.
    RunChunk("Global:SetTeamCompareDataByIndex(0, 2)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "");
    RunChunk("Global:SetTeamCompareDataByIndex(0, 1)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "Mugs");
}

TEST_F(Plundering, OnlyAVipSeesAllHisDefeats) {
    PktSC_AckPlunderRecord records;
    records.lost.resize(5);
    records.won.resize(1);
    server.Answer(records);
    // Level 0 is shown 3 of the 5 defeats and level 1 all 5, while the full count and the wins do
    // not depend on the level.
    for (const auto& [vipLevel, shown] : {std::pair(0, "3"), std::pair(1, "5")}) {
        GetUserInfo().vipLevel = vipLevel;
        EXPECT_EQ(Call("Global:GetPlunderLostDataCount()"), shown);
        EXPECT_EQ(Call("Global:GetPlunderLostDataAllCount(), Global:GetPlunderWinDataCount()"), "5 1");
    }
}

class ChipList : public PvpTest {
protected:
    // Card n has quality n, and the odd ones force 1. Each needs ten pieces; card 9 is missing from the card table.
    ChipList() {
        std::vector<Record> cards;
        std::vector<Record> needs = {{9, {{1, 10}}}};
        for (int id = 1; id <= 5; ++id) {
            cards.push_back({id, {{kCards["force"], id % 2}, {kCards["quality"], id}}});
            needs.push_back({id, {{1, 10}}});
        }
        SetTable(Table::Cards, cards);
        SetTable(Table::PlunderChips, needs);
    }

    // The templates in the order that results.
    std::vector<int> Receive(std::vector<CHIP_INFO> chips) {
        // Going through the answer's handler, not straight into the list, is what puts the chips
        // in order.
        auto answer = WithResult<PktSC_AckChipInfo>(0);
        answer.chips = std::move(chips);
        server.Answer(answer);
        std::vector<int> templates;
        for (const CHIP_INFO& chip : Player<Chips>().list) templates.push_back(chip.templateId);
        return templates;
    }
};

TEST_F(ChipList, IsOrderedByHowCloseEachCardIs) {
    // Piece count alone does not decide: card 3 with one piece precedes card 1 with nine. 523,
    // which is in neither table, comes first. Cards 2 and 5 both have ten pieces and three lit,
    // and swap places once the divisors are set.
    const std::vector<CHIP_INFO> chips = {{9, 1}, {1, 9}, {2, 10, 0, 3}, {3, 1}, {5, 10, 0, 3}, {523}};
    EXPECT_THAT(Receive(chips), ElementsAre(523, 2, 5, 3, 1, 9)) << "before the divisors have arrived";
    Player<ServerConstants>().g_sPlunderData = {2, 3};
    EXPECT_THAT(Receive(chips), ElementsAre(523, 5, 2, 3, 1, 9));
    EXPECT_EQ(Call("Global:GetPlunderChipComposeCount(-1)"), "");

    // Cards 5 and 2 have their ten pieces and card 3 has one, so two can be composed, one of them
    // of force 1. Force 1 holds cards 5 and 3.
    Receive({{5, 10, 77, 3}, {2, 10, 0, 5}, {3, 1}});
    ExpectCalls({{"Global:GetPlunderChipComposeCount(-1), Global:GetPlunderChipComposeCount(1)", "2 1"},
                 {"Global:GetPlunderChipInfoCountByForce(1)", "2"},
                 {"Global:GetPlunderChipInfoByForce(1, 0)", "5 10 77 0 3"},
                 {"Global:GetPlunderChipInfoByForce(0, 1)", "3 1 0 3 0"}});
}

TEST_F(ChipList, PiecesAreLitAndComposedWhateverElseIsInTheList) {
    // Card 9 has no card row yet takes the first place here, so card 2 is found at index 1 below.
    Receive({{9, 10}, {2, 10, 0, 3}});
    TakeGameEvents();
    RunChunk("Global:RequestPlunderLightChip(2)");
    ExpectRequest(141, "88776655 44332211 02000000 01");
    server.AnswerBody(142, Hex("00 02000000 01"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_PLUNDER_LIGHT_SUCCESS"));
    EXPECT_EQ(Player<Chips>().list[1].litCount, 4);

    RunChunk("Global:RequestPlunderCompose(2)");
    ExpectRequest(141, "88776655 44332211 02000000 00");
    // Lighting and composing share packets 141 and 142, told apart by the last byte: 01 lights, 00
    // composes. Lighting moves the lit count from 3 to 4; composing sets it back to 0.
    server.AnswerBody(142, Hex("00 02000000 00"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(12));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_PLUNDER_LIGHT_SUCCESS", "GED_PLUNDERCOMPOSE_SUCCESS"));
    EXPECT_EQ(Player<Chips>().list[1].litCount, 0);
    ExpectPrompts<PktSC_AckPlunderCompose>({{2, "HeroBoxHaveBenfullToCantInstance"}, {3, "DataError"}});
}

TEST_F(ChipList, TheOwnerAndTheTablesAreAsked) {
    RunChunk("Global:RequestPlunderChipInfo(-2)");
    // A negative owner is sent sign-extended to eight bytes.
    ExpectRequest(137, "88776655 44332211 feffffffffffffff");
    SetTable(Table::ChipProtection, {{3, {{1, "a"}, {2, "b"}, {3, 4}, {4, 5}, {5, 6}}}});
    ExpectCalls({{"Global:GetChipNum(), Global:GetChipInfo(2)", "6 2 10"},
                 {"Global:GetChipInfo(7)", ""},
                 {"Global:GetChipProtectNum(), Global:GetChipProtectInfo(3)", "1 3 a b 4 5 6"},
                 {"Global:GetNeedChipCount(-5)", "10"},
                 {"Global:GetCardChipInfoCount()", ""},
                 {"Global:GetCardChipItemInfoByIndex(0)", ""}});
    Receive({{2, 10, 5}, {3, 9, 6}});
    // Card 2 counts as composable with its ten pieces though none is lit.
    ExpectCalls({{"Global:GetPlunderChipInfoCount(), Global:GetPlunderChipComposeCount(0)", "2 1"},
                 {"Global:GetPlunderChipInfo(2)", ""}});
}

TEST_F(ChipList, ProtectionIsBought) {
    Receive({{2, 10, 5}});
    RunChunk("Global:RequestPlunderProtect(3, 60)");
    // The script's 3 travels as 02, one less, and 60 as the two bytes 3c00.
    ExpectRequest(143, "88776655 44332211 3c00 02");
    server.AnswerBody(144, Hex("00 3c00 02"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_PLUNDERCHIP_SUCCESS(0)", "GED_PROTECT_SUCCEED"));
    EXPECT_EQ(Call("Global:GetPlunderChipInfo(0)"), "2 10 5 2");
}

}  // namespace
}  // namespace tavimor::test
