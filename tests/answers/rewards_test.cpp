/*
 * Covers the rewards a player collects over time: sign-ins, online time, the fund and the tutorial
 * steps. Each test sets constants or user data, lets a script ask or read, then feeds raw answer
 * bytes and checks which events and refresh requests follow. Much of the weight is on edges, such
 * as the second a day starts, the last index and values that need more than one byte.
 */
#include "core/tables/online_rewards.h"
#include "player/constants.h"
#include "player/game_day.h"
#include "player/user_data.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using RewardAnswers = OnlineTest;

TEST_F(RewardAnswers, BothSignInsRefreshWhatTheyMayHaveGiven) {
    RunChunk("Global:SendSignInMsg(2, 1) Global:ReqSign30Msg()");
    // Both sign-ins use packet 189; the first body byte tells them apart, and only the first kind
    // carries the two arguments.
    EXPECT_EQ(server.ExpectBody(189), Hex("88776655 44332211 00 02 01"));
    EXPECT_EQ(server.ExpectBody(189), Hex("88776655 44332211 01"));
    server.AnswerBody(190, Hex("01"));
    server.AnswerBody(190, Hex("fa"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT"));
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    // The last byte ff is read as signed and reaches the event as -1. The 30-day answer below
    // refreshes more of the player's data than this one.
    server.AnswerBody(190, Hex("00 00 07 ff"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
    server.AnswerBody(190, Hex("00 01"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 12, 217, 209, 219));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SIGN_SUCCESS(0, -1)", "GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT"));
}

TEST_F(RewardAnswers, TheSignInCalendarIsReadWithinItsBounds) {
    const AccumulatedSignInfo day{200, {{4, 17, 3}}};
    Player<ServerConstants>().g_sSign30_info.Overwrite({day});
    Player<ServerConstants>().g_cycle_sign_info.Overwrite({{day, 60}});
    // The two calendars return the same reward with its first two values swapped: 4 17 3 and 17 4
    // 3. Day 29 and slot 4 are still in range, so they give an empty reward and not nothing.
    ExpectCalls({
        {"Global:GetSignInData(0)", "-1 60 1"},
        {"Global:GetSignInReward(0, 0)", "4 17 3"},
        {"Global:GetSignIn30RewardDataById(0, 0)", "17 4 3"},
        {"Global:GetSignIn30RewardDataById(29, 4)", "-1 -1 0"},
        {"Global:GetSignInReward(0, 5), Global:GetSignInData(8), Global:GetSignIn30DataById(30)", "nil nil"},
        {"Global:GetSignIn30CanDrawState()", "true"},
    });
    // A draw in the very first second of the game day counts as today's; one second earlier it
    // belongs to yesterday.
    GetUserInfo().signIn30DrawTime = static_cast<int32_t>(GameDayStart(kStartTime));
    EXPECT_EQ(Call("Global:GetSignIn30CanDrawState()"), "false");
    --GetUserInfo().signIn30DrawTime;
    EXPECT_EQ(Call("Global:GetSignIn30CanDrawState()"), "true");
}

TEST_F(RewardAnswers, OnlineRewardsFallDueByTheirKind) {
    constexpr Column kCoolDown = kOnlineRewards["CoolDown"];
    constexpr Column kType = kOnlineRewards["Type"];
    constexpr Column kTimes = kOnlineRewards["Times"];
    // The maximum of 5 is 3 + 2 from kinds 0 and 1; the 9 of kind 2 is not added.
    SetTable(Table::OnlineRewards, {{0, {{kCoolDown, 10}, {kTimes, 3}}},
                                    {1, {{kCoolDown, 10}, {kType, 1}, {kTimes, 2}}},
                                    {5, {{kType, 2}, {kTimes, 9}}}});
    GetUserInfo().onlineRewardStep = 2;
    GetUserInfo().onlineSeconds = kStartTime - 600;
    ExpectCalls({{"Global:GetOnlineRewardMaxTimes(), Global:GetOnlineRewardMinute()", "5 600"},
                 {"Global:GetOnlineRewardRealMinute(0), Global:GetOnlineRewardRealMinute(1)", "-600 600"},
                 {"Global:GetOnlineRewardCouldGet(0), Global:GetOnlineRewardCouldGet(1)", "false false"},
                 {"Global:GetOnlineRewardTimes(5), Global:GetOnlineRewardCouldGet(5)", "nil"}});
    // The cool-down of 10 minutes must be exceeded: exactly 600 seconds is not enough, 601 is.
    --GetUserInfo().onlineSeconds;
    EXPECT_EQ(Call("Global:GetOnlineRewardCouldGet(1)"), "true");

    RunChunk("Global:RequestOnlineReward(1, 258)");
    EXPECT_EQ(server.ExpectBody(171), Hex("44332211 88776655 01 02010000"));
    // Even result 05 sets off the refresh requests and the result event.
    server.AnswerBody(172, Hex("05"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 12, 12, 10, 47));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ONLINE_REWARD_RESULT"));
}

TEST_F(RewardAnswers, TheFundPaysOutByLevel) {
    Player<ServerConstants>().g_sFinance_info.Overwrite({{10, 100}, {20, 300}});
    GetUserInfo().financeDrawnIds = {10};
    ExpectCalls({{"Global:GetFinanceInfoByLevel(20)", "20 300"},
                 {"Global:GetFinanceInfoByLevel(0)", ""},
                 {"Global:GetFinanceIsDraw(10), Global:GetFinanceIsDraw(266)", "1 0"},
                 {"Global:GetFinanceDrawRelatedConstData()", "0 0 2 0 1"}});
    RunChunk("Global:ReqFinanceDraw(1, 20)");
    EXPECT_EQ(server.ExpectBody(187), Hex("44332211 88776655 01 14"));
    server.AnswerBody(188, Hex("01 00"));
    // The byte c8 is unsigned here and arrives as 200; the refusal before it raises nothing.
    server.AnswerBody(188, Hex("00 c8"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_WONDERFUL_WELTH_RESULT(200)"));
}

TEST_F(RewardAnswers, TheTutorialMovesOnWithTheServersWord) {
    server.AnswerBody(224, Hex("01 00 09"));
    server.AnswerBody(224, Hex("03 00 01"));
    EXPECT_EQ(Call("Global:GetNewhandInfo()"), "1 false false false false");
    server.AnswerBody(224, Hex("00 01 06"));
    // The inner parentheses keep only the first of the five values.
    EXPECT_EQ(Call("(Global:GetNewhandInfo())"), "2");
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_NEWHAND_SHOW"));
    server.AnswerBody(156, Hex("00000000"));
    EXPECT_EQ(GetUserInfo().newcomerFinished, 1);
}

}  // namespace
}  // namespace tavimor::test
