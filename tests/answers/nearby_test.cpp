/*
 * Plays out encounters with nearby players: finding them, putting them on the Java map, fighting,
 * taking revenge and choosing helpers. Answers fill the lists that the Lua getters read by index,
 * and a fight request is built from those same lists, so players, records and helpers have to be
 * loaded first. How an index outside a list is treated depends on the call: several getters fall
 * back to the first entry, while deletions ignore it.
 */
#include "player/nearby.h"

#include <algorithm>

#include "combat/dispatcher.h"
#include "core/tables/cards.h"
#include "player/play_clock.h"
#include "player/pvp.h"
#include "support/console_capture.h"
#include "support/engine/java_recorder.h"
#include "support/game/pvp_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class NearbyPlayers : public PvpTest {
protected:
    // Gives one player every value and the other almost none, so that each check also covers the
    // defaults. Callers get the event for two found players along with it.
    void FindTwoPlayers() {
        auto found = WithResult<PktSC_AckNearByUsers>(0);
        found.users = {{.kind = 4,
                        .userId = 42,
                        .socialId = 8,
                        .name = "Foe",
                        .byte1 = 12,
                        .value1 = 1,
                        .position = {100, 30},
                        .value2 = -2,
                        .value3 = 3,
                        .cards = {{61, 5, 6}}},
                       {.userId = 43, .name = "Other", .position = {101, 31}}};
        found.protectTime = 90;
        server.Answer(found);
    }

    JavaRecorder java;
};

TEST_F(NearbyPlayers, AreFoundAroundThePositionAndPutOnTheMap) {
    SetTable(Table::Cards, {{61, {{kCards["headicon_coord"], "fox.png"}}}});
    Player<Nearby>().position = {.longitude = 2, .latitude = 1};
    // Coordinates travel as little-endian doubles with the longitude first: 40 in the top byte is
    // 2.0, 3ff0 is 1.0.
    RunChunk("Global:ReqGetNearbyUser()");
    ExpectRequest(119, "44332211 88776655 0000000000000040 000000000000f03f");
    FindTwoPlayers();

    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_LBS_NEAR_BY_USER(2)"));
    // The map takes latitude before longitude, the reverse of the stored position. The picture
    // comes from the first card's row, so the player without cards gets an empty name, and a
    // missing social id is sent as -1.
    EXPECT_THAT(java.TakeCalls(), ElementsAre("addNearByUserInfo(30, 100, 42, fox.png, 0, 2, 8)",
                                              "addNearByUserInfo(31, 101, 43, , 1, 2, -1)"));
    // Index 9 falls back to the first player. A team slot without a card reads as zeros, a
    // negative slot as nothing, and the last two values of a card come out swapped.
    ExpectCalls({{"Global:GetLocatePlayer(9)", "Foe 12 1 -2 3 1 0"},
                 {"Global:GetLBSTeamInfoByIndex(0, 0)", "61 6 5"},
                 {"Global:GetLBSTeamInfoByIndex(0, 4)", "0 0 0"},
                 {"Global:GetLBSTeamInfoByIndex(0, -1)", ""},
                 {"Global:GetLBSFriendInfoById(42)", "nil Foe 12 0"},
                 {"Global:GetLBSBeInProtect()", "90"}});

    // Choosing a place asks for the players around it and drops the old list at once: the event
    // reports 0 and index 0 is empty before any answer arrives.
    GetSelectNearbyUser({2, 1});
    ExpectRequest(163, "44332211 88776655 0000000000000040 000000000000f03f");
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_LBS_SELECT_NEAR_BY_USER(0)"));
    EXPECT_EQ(Call("Global:GetLocatePlayer(0)"), "");
}

TEST_F(NearbyPlayers, ThePlayersOwnPlaceGoesLongitudeFirst) {
    ConsoleCapture console;
    // The latitude is the first argument here but the second value on the wire, so the 2 is sent
    // before the 1.
    SetPlayerLoc(1, 2);
    ExpectRequest(117, "44332211 88776655 0000000000000040 000000000000f03f");
    EXPECT_EQ(console.Take(), Out("send msg loc: lat:1.000000 long:2.000000\n"));
    server.AnswerBody(118, Hex("00"));
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
}

TEST_F(NearbyPlayers, AFightWinsGoldAndRewards) {
    EXPECT_EQ(Call("Global:GetPvPFightResult()"), "0 0 0  Me 0 0 ");
    FindTwoPlayers();
    RunChunk("Global:StartLBSPvP(0)");
    // The first byte repeats the player's kind 4 and the last id is 42 (2a). In between, the eight
    // ff bytes are a helper id of -1, for a fight without a helper.
    ExpectRequest(121, "44332211 88776655 04 01 00000000 ffffffffffffffff 2a00000000000000 LINEUP");
    auto fight = Victory<PktSC_AckLbsPvp>();
    fight.opponentUserId = 42;
    fight.goldWon = 500;
    fight.rewards = {{1, 50}, {3, 2}};
    server.Answer(fight);

    ExpectBattleOfType("5");
    // Rewards are joined as id and amount with a bar after each number, so two rewards give four
    // numbers and a closing bar.
    EXPECT_EQ(Call("Global:GetPvPFightResult()"), "1 1 42 Foe Me 500 0 0 1|50|3|2|");
    EXPECT_EQ(GetUserInfo().golds, 500);
    EXPECT_EQ(GetUserInfo().questParams.lbsPvpCount, 1);
}

TEST_F(NearbyPlayers, RefusalsPromptAndDropAPlayerWhoIsGone) {
    FindTwoPlayers();
    ExpectPrompts<PktSC_AckLbsPvp>({{1, "s_friend_notfind"}, {2, "s_lbs_no_times"}, {3, "s_lbs_lv_not_enough"}});
    // Result 6 also takes the opponent off the list. Player 43 moves up to index 0, so an index
    // read before this answer no longer fits.
    auto gone = WithResult<PktSC_AckLbsPvp>(6);
    gone.opponentUserId = 42;
    server.Answer(gone);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(LBSChose)"));
    EXPECT_EQ(Call("Global:GetLBSUserIndexById(42), Global:GetLBSUserIndexById(43)"), "-1 0");
}

TEST_F(NearbyPlayers, RevengeIsTakenAloneOrWithAFriend) {
    auto records = WithResult<PktSC_AckRobRecord>(0);
    // All five records stay readable by index, yet at VIP level 0 the count tells Lua of 3 only.
    records.wasRobbed.assign(5, {1, 42, "Foe", 2, "Me", 9, 10});
    server.Answer(records);
    OfferHelpers(PvpHelperKind::Nearby, {{7, 1, 2, 3}, {8}});
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ROB_RECORD_SUCCEED", "GED_SHOW_LBS_ASK_HELP_SUCCEED"));
    GetUserInfo().vipLevel = 0;
    ExpectCalls({{"Global:GetBeRobInfoCount()", "3"},
                 {"Global:GetBeRobInfoByIndex(4)", "1 42 Foe 2 Me 9 10"},
                 {"Global:GetLSBHelperInfoByIndex(-1)", "7 1 2 3"},
                 {"Global:GetPlunderHelpersCount()", "0"}});

    // Neither of these may send a request, although the record and both helpers exist.
    RunChunk("Global:StartLBSPvPFight(3, 0, 1) Global:StartLBSPvPFight(1, 0, 0)");
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    RunChunk("Global:StartLBSPvPFight(3, 0, 0)");
    // With helper 7 the request has mode 03, the 9 from the record, the helper's id and the robber
    // 42. Mode 2 keeps the rest but sends -1 as the helper, and it clears the name Pal left by
    // this fight.
    ExpectRequest(121, "44332211 88776655 00 03 09000000 0700000000000000 2a00000000000000 LINEUP");
    EXPECT_EQ(Call("Global:GetLBSHelperName()"), "Pal");
    RunChunk("Global:StartLBSPvPFight(2, 0, 0)");
    ExpectRequest(121, "44332211 88776655 00 02 09000000 ffffffffffffffff 2a00000000000000 LINEUP");
    EXPECT_EQ(Call("Global:GetLBSHelperName()"), "");
}

TEST_F(NearbyPlayers, CountersRecordsAndHelpersWaitForTheScreens) {
    // A single update takes the protection from 90 straight to 0; it does not count down step by
    // step.
    Player<PlayClock>().lbsProtectedTime = 90;
    ExpectCalls({{"Global:SetLBSPvPTime(3)", "0"},
                 {"Global:GetLBSPvPTime()", "3"},
                 {"Global:UpdateLBSProtectTime()", ""},
                 {"Global:GetLBSBeInProtect()", "0"}});

    RunChunk("Global:RequestRobRecord()");
    ExpectRequest(123, "44332211 88776655");
    auto records = WithResult<PktSC_AckRobRecord>(0);
    records.robbedOthers = {{2, 7, "Me", 42, "Foe", 11, 12}};
    records.robbedOthers[0].secondTeam.name = "Foes";
    server.Answer(records);
    // Index 3 falls back to the only record, but an empty list has nothing to fall back to and
    // returns no values.
    ExpectCalls({{"Global:GetRobOtherInfoCount(), Global:GetBeRobInfoCount()", "1 0"},
                 {"Global:GetRobOtherInfoByIndex(3)", "2 7 Me 42 Foe 11 12"},
                 {"Global:GetBeRobInfoByIndex(0)", ""}});
    // The second argument picks the list: 1 means the robberies suffered, which are empty here, so
    // the enemy stays unset. With 0 the index 5 falls back to the first record.
    RunChunk("Global:SetLBSTeamCompareDataByIndex(0, 1)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "");
    RunChunk("Global:SetLBSTeamCompareDataByIndex(5, 0)");
    EXPECT_EQ(Combat().results.arena.enemy.name, "Foes");

    RunChunk("Global:RequestLBSHelpers()");
    ExpectRequest(165, "88776655 44332211 01");
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(20));
    OfferHelpers(PvpHelperKind::Nearby, {{7, 1, 2, 3}, {8}});
    clock.Advance(9);
    // Deleting has no fallback, unlike reading: 2 and -1 are outside the two helpers and remove
    // nothing. The interval is the 9 by which the clock moved since the helpers were requested.
    RunChunk("Global:DeleteLBSHelperByIndex(2) Global:DeleteLBSHelperByIndex(-1)");
    EXPECT_EQ(Call("Global:GetLBSHelpersCount(), Global:GetRequestHelperListIntervalTime()"), "2 9");
    // Helper 8 moves up to index 0, so deleting several by index has to allow for the shift.
    RunChunk("Global:DeleteLBSHelperByIndex(0)");
    ExpectCalls({{"Global:GetLSBHelperInfoByIndex(0)", "8 0 0 0"},
                 {"Global:GetLBSHelpersCount(), Global:GetPlunderHelpersCount()", "1 0"}});
}

TEST(PvpHelpers, TheGreaterSecondValueComesFirstThenTheGreaterFirstValue) {
    // The second value decides and is compared as unsigned: 0xFFFFFFFF puts helper 5 first, where
    // a signed -1 would come last. Helper 4 follows with 6; the three that tie at 5 are ordered by
    // their first values 9, 2 and 1.
    std::vector<PvpHelperInfo> helpers{{1, 9, 5}, {2, 1, 5}, {3, 2, 5}, {4, 0, 6}, {5, 0, 0xFFFFFFFF}};
    std::ranges::stable_sort(helpers, compare_helper_card);
    std::vector<int64_t> order;
    for (const PvpHelperInfo& helper : helpers) order.push_back(helper.userId);
    EXPECT_THAT(order, ElementsAre(5, 4, 1, 3, 2));
}

}  // namespace
}  // namespace tavimor::test
