#include "protocol/arena.h"

#include "combat/dispatcher.h"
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
    ExpectCalls({{"Global:GetPvPFightResult()", "3 1 42 Foe Me 70 0 0 "},
                 {"Global:GetArenaReward()", "0 6 40 30"},
                 {"Global:GetArenaFightReward()", "6"}});
    EXPECT_EQ(GetUserInfo().golds, 70);

    ExpectPrompts<PktSC_AckArenaCombat>(
        {{-3, "s_lbs_lv_not_enough"}, {-4, "HaveNoToken"}, {-5, "s_friend_notfind"}, {-7, "RankingChange"}});
}

TEST_F(ArenaLadder, RankingsHoldOnlyRealEntries) {
    auto ranks = WithResult<PktSC_AckArenaRank>(0);
    ranks.ranking[3] = {42, 12, "Foe", 1, 2, 3, 4, 1, 5};
    ranks.ranking[3].secondTeam.name = "Rival";
    server.Answer(ranks);
    auto lucky = WithResult<PktSC_AckArenaLuckyRankList>(0);
    lucky.entryCount = 99;
    lucky.lastRoundSlots[9] = {1, 2, "Old", 3};
    lucky.thisRoundSlots[9] = {4, 5, "New", 6};
    server.Answer(lucky);
    SetTable(Table::ArenaRankRewards, {{1, {{1, "first"}, {2, "3|5|7"}, {3, "-1"}, {6, "8"}}}});

    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ARENA_RANK_SUCCESS"));
    ExpectCalls({{"Global:GetArenaRankDataCount(), Global:GetArenaLuckyDataCount()", "1 10"},
                 {"Global:GetArenaRankDataByIndex(0)", "42 12 Foe 1 2 3 4 5 true"},
                 {"Global:GetArenaLuckyDataByIndex(9)", "2 Old 3 5 New 6"},
                 {"Global:GetTableData_RankReward(1)", "first 3 3 0 -1 0 -1 0 -1 1 8"}});
    RunChunk("Global:SetArenaTeamCompareDataByIndex(0)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "Rival");
}

}  // namespace
}  // namespace tavimor::test
