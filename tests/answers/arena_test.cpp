/*
 * Plays arena sessions from both ends: script chunks act for the player, prepared packets for the
 * server, and the text that the script functions return is compared with the data put in. State
 * builds up from top to bottom within a test, so an answer has to come before the calls that read
 * it. The last test writes to the arena's data directly instead of through packets.
 */
#include "protocol/arena.h"

#include "combat/dispatcher.h"
#include "player/arena.h"
#include "support/game/pvp_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

using ArenaLadder = PvpTest;

TEST_F(ArenaLadder, AnOpponentIsOfferedAndFought) {
    RunChunk("Global:StartArenaPvPFight(0) Global:RequestArenaInfo()");
    ExpectRequest(193, "88776655 44332211");
    auto offer = WithResult<PktSC_AckArenaInfo>(0);
    offer.rankGold = 30;
    offer.rankHonor = 40;
    offer.opponents[0] = {42, 12, "Foe", 1, 2, 1, 0, 3, {{4, 5}}};
    server.Answer(offer);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ARENA_INFO_SUCCESS"));
    ExpectCalls(
        {{"Global:GetArenaDataCount()", "11"}, {"Global:GetArenaDataByIndex(11)", "42 12 Foe 1 2 true false 3 0"}});

    RunChunk("Global:StartArenaPvPFight(0)");
    ExpectRequest(195, "44332211 88776655 2a00000000000000 LINEUP 01 02000000 0c 466f65" + std::string(28, '0') +
                           "01 04000500" + std::string(32, 'f'));
    auto fight = Victory<PktSC_AckArenaCombat>();
    fight.opponentUserId = 42;
    fight.honorGained = 6;
    fight.goldGained = 70;
    server.Answer(fight);
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(217));
    ExpectBattleOfType("7");
    // The reward line joins two answers: the 6 was gained in the fight, while 40 and 30 are the
    // honour and gold of the offer.
    ExpectCalls({{"Global:GetPvPFightResult()", "3 1 42 Foe Me 70 0 0 "},
                 {"Global:GetArenaReward()", "0 6 40 30"},
                 {"Global:GetArenaFightReward()", "6"}});
    EXPECT_EQ(GetUserInfo().golds, 70);

    ExpectPrompts<PktSC_AckArenaCombat>(
        {{-3, "s_lbs_lv_not_enough"}, {-4, "HaveNoToken"}, {-5, "s_friend_notfind"}, {-7, "RankingChange"}});
}

TEST_F(ArenaLadder, RankingsHoldOnlyRealEntries) {
    auto ranks = WithResult<PktSC_AckArenaRank>(0);
    // One slot in the middle is filled; the count is then 1 and the entry is found at index 0, so
    // blank slots are left out.
    ranks.ranking[3] = {42, 12, "Foe", 1, 2, 3, 4, 1, 5};
    ranks.ranking[3].secondTeam.name = "Rival";
    server.Answer(ranks);
    auto lucky = WithResult<PktSC_AckArenaLuckyRankList>(0);
    // More entries than the packet has room for: the count read back is 10, and the last slot,
    // index 9, is still readable.
    lucky.entryCount = 99;
    lucky.lastRoundSlots[9] = {1, 2, "Old", 3};
    lucky.thisRoundSlots[9] = {4, 5, "New", 6};
    server.Answer(lucky);
    // Each list comes back as its length and its first element: 3|5|7 gives 3 3, 8 gives 1 8, and
    // both -1 and a column left out give 0 -1.
    SetTable(Table::ArenaRankRewards, {{1, {{1, "first"}, {2, "3|5|7"}, {3, "-1"}, {6, "8"}}}});

    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ARENA_RANK_SUCCESS"));
    ExpectCalls({{"Global:GetArenaRankDataCount(), Global:GetArenaLuckyDataCount()", "1 10"},
                 {"Global:GetArenaRankDataByIndex(0)", "42 12 Foe 1 2 3 4 5 true"},
                 {"Global:GetArenaLuckyDataByIndex(9)", "2 Old 3 5 New 6"},
                 {"Global:GetTableData_RankReward(1)", "first 3 3 0 -1 0 -1 0 -1 1 8"}});
    RunChunk("Global:SetArenaTeamCompareDataByIndex(0)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "Rival");
}

TEST_F(ArenaLadder, BattlefieldsMarksAndLockedCardsAreReadAsTheyAreHeld) {
    // The sign is reversed in TZ, so this is eight hours ahead of UTC. The report's time of 5:07
    // therefore reads as 13 7 below; tzset makes the change take effect.
    setenv("TZ", "EAST-8", 1);
    tzset();
    ExpectCalls({{"Global:GetArenaBaseInfo()", "0 0 0 0 0 0 0 0 0 0 0 0 0"},
                 {"Global:GetArenaBattlefieldIndexByType(0), Global:GetArenaDifficultyInfo(0, 0)", "-1 0 0"},
                 {"Global:GetArenaMarkExchangeItemNum(), Global:ArenaCardIsLock(-1, -1)", "0 false"}});

    Arena& arena = Player<Arena>();
    // Each value tells its slot, so 102 is values[2]. The lone 2 among them is the number of
    // battlefields.
    for (uint32_t value = 0; value < arena.info.values.size(); ++value) arena.info.values[value] = 100 + value;
    // Difficulty 2 occurs twice and the first one, 7 8, is found; -1 is a key like the others, and
    // the unknown 3 gives 0 0.
    sArenaBattlefieldInfo field{.values = {7, 1, 2, 3, 4},
                                .reports = {{1, "Foe", 2, 3, 4, 5 * 3600 + 7 * 60}},
                                .difficulties = {{-1, 5, 6}, {2, 7, 8}, {2, 9, 9}}};
    field.team[5] = {3, 9};
    arena.info.battlefields = {field, {.values = {0xFFFFFFFF}}};
    ExpectCalls({
        {"Global:GetArenaBaseInfo()", "102 103 104 105 106 107 108 109 110 2 100 101 111"},
        {"Global:GetBuyArenaAttcakCountInfo()", "105 112 113"},
        {"Global:GetArenaBattlefieldIndexByType(-1), Global:GetArenaBattlefieldIndexByType(7), "
         "Global:GetArenaBattlefieldIndexByType(8)",
         "1 0 -1"},
        {"Global:GetArenaBattlefieldInfo(0)", "7 1 2 3 4 1"},
        {"Global:GetArenaBattlefieldInfo(2)", ""},
        {"Global:GetArenaDifficultyInfo(0, 2)", "7 8"},
        {"Global:GetArenaDifficultyInfo(0, -1)", "5 6"},
        {"Global:GetArenaDifficultyInfo(0, 3)", "0 0"},
        {"Global:GetArenaDifficultyInfo(5, 2)", "0 0"},
        {"Global:GetArenaBattlefieldReportInfo(0, 0)", "1 Foe 2 3 4 13 7"},
        {"Global:GetArenaBattlefieldReportInfo(1, 0)", ""},
        {"Global:GetArenaBattlefieldTeamMember(0, 5)", "3 9"},
        {"Global:GetArenaBattlefieldTeamMember(0, 6)", ""},
    });

    // Sorted by key, the items stand at 3, 1, 0. The second 5, at index 2, gets no place, so the
    // order ends in -1 although all four items are kept.
    for (const uint32_t key : {5, 3, 5, 1}) arena.PushArenaMarkExchangeItemInfo({10, 1, 2, "n", "t", key, 6});
    arena.ArenaMarkExchangeItemInfoOrder();
    arena.SetArenaMarkExchangeItemState(0, 4);
    arena.SetArenaMarkExchangeItemState(4, 4);
    arena.AddArenaLockCard({3, 9});
    ExpectCalls({
        {"Global:GetArenaMarkExchangeItemNum()", "4"},
        {"Global:GetArenaMarkExchangeItemInfoOrder(0), Global:GetArenaMarkExchangeItemInfoOrder(1), "
         "Global:GetArenaMarkExchangeItemInfoOrder(2), Global:GetArenaMarkExchangeItemInfoOrder(3)",
         "3 1 0 -1"},
        {"Global:GetArenaMarkExchangeItemInfo(0)", "4 2 n t 5 6 10"},
        {"Global:GetArenaMarkExchangeItemInfo(3)", "1 2 n t 1 6 10"},
        {"Global:GetArenaMarkExchangeItemInfo(4)", ""},
        {"Global:ArenaCardIsLock(3, 9), Global:ArenaCardIsLock(3, 8)", "true false"},
    });

    // Of the info values read below, only values[1], the 101, outlives the reset; items and locks
    // go.
    CPlayerData::SharedData()->ResetData();
    ExpectCalls({{"Global:GetArenaBaseInfo()", "0 0 0 0 0 0 0 0 0 0 0 101 0"},
                 {"Global:GetArenaMarkExchangeItemNum(), Global:GetArenaMarkExchangeItemInfoOrder(0)", "0 -1"},
                 {"Global:ArenaCardIsLock(3, 9)", "false"}});
}

}  // namespace
}  // namespace tavimor::test
