/*
 * Checks how stamina grows on the client between two server answers, and what follows a purchase.
 * A script call or a hand-built answer starts each step, ticks run the countdown down, and the
 * events, boxes, requests and stored user values show the result. An answer sets the amount anew,
 * which lets a test start over halfway: 11 goes back to 10.
 */
#include "protocol/stamina.h"

#include "player/stamina.h"
#include "player/user_data.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

using StaminaAnswers = OnlineTest;

// The countdown is in seconds but the interval is in minutes, so 6 here shows up later as a
// countdown of 360.
PktSC_AckIncreasePhysical StaminaOf(uint16_t amount, uint32_t secondsLeft, uint32_t minutesPerPoint) {
    auto answer = WithResult<PktSC_AckIncreasePhysical>(0);
    answer.cur_physical = amount;
    answer.max_physical = 60;
    answer.left_physical_time = secondsLeft;
    answer.incre_physical_time = minutesPerPoint;
    return answer;
}

TEST_F(StaminaAnswers, RegrowsFromTheServersCountdownUpToTheMaximum) {
    RunChunk("Global:UpdateCurrentStamina(0)");
    EXPECT_EQ(server.ExpectBody(47), Hex("44332211 88776655"));
    server.Answer(StaminaOf(59, 1, 6));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_STAMINA(1, 59, 60)", "GED_UPDATE_PACKNUM"));

    RunChunk("GameState:StateChangeToRun()");
    RunFrames(1, 1);
    EXPECT_THAT(TakeEvents(), Contains("GED_USER_DATA_CHANGED_STAMINA(1.000000, 59, 60)"));
    // The frame before reported 59 with one second left. This one adds the point and restarts the
    // countdown at 6 * 60 = 360.
    RunFrames(1, 1);
    EXPECT_THAT(TakeEvents(), Contains("GED_USER_DATA_CHANGED_STAMINA(360.000000, 60, 60)"));
    // A thousand ticks span more than two intervals of 360, so growth past the maximum would show.
    for (int second = 0; second < 1000; ++second) Player<Stamina>().Tick();
    ExpectCalls({{"Global:GetUserStaminaInfo()", "60 60"}, {"Global:GetCurrentStaminaCount()", "60"}});
}

TEST_F(StaminaAnswers, OddIntervalsNeitherStallNorHurryTheRegrowth) {
    server.Answer(StaminaOf(10, 90, 1));
    // The countdown of 90 is longer than the one-minute interval and still counts in full: 90
    // ticks leave 10, the 91st makes it 11.
    for (int second = 0; second < 90; ++second) Player<Stamina>().Tick();
    EXPECT_EQ(GetUserInfo().stamina, 10);
    Player<Stamina>().Tick();
    EXPECT_EQ(GetUserInfo().stamina, 11);

    // With an interval of zero there is nothing to grow by: the answer is reported in a box, and a
    // tick leaves its amount alone.
    server.Answer(StaminaOf(10, 0, 0));
    EXPECT_THAT(TakeBoxes(), ElementsAre("Error: PktSC_AckIncreasePhysical incre_physical_time = 0"));
    Player<Stamina>().Tick();
    EXPECT_EQ(GetUserInfo().stamina, 10);
}

TEST_F(StaminaAnswers, APurchaseRefreshesThePlayerUnlessItWasNeedless) {
    RunChunk("Global:RequestBuyStamina()");
    EXPECT_EQ(server.Expect<PktCS_ReqBuyPhyStr>().key, kKey);
    server.Answer(WithResult<PktSC_AckBuyPhyStr>(2));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(HayFullDontNeedBuy)"));
    // A needless purchase asks for nothing, while each result below, refusals included, sends
    // requests 10 and 47.
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    GetUserInfo().buyStaminaLeft = 3;
    const std::pair<int, std::vector<std::string>> cases[] = {
        {0, {"GED_SHOW_PROMPT(s_shop_buy_success)", "GED_BUY_SUCCEDED"}},
        {-1, {"GED_SHOW_PROMPT(DiamondsNotEnough)"}},
        {1, {"GED_SHOW_PROMPT(NoneBuyHayNumberAndVIPmore)"}},
    };
    for (const auto& [result, events] : cases) {
        server.Answer(WithResult<PktSC_AckBuyPhyStr>(result));
        EXPECT_EQ(TakeGameEvents(), events);
        EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
    }
    // Of the three answers one takes a purchase off, so 3 becomes 2.
    EXPECT_EQ(GetUserInfo().buyStaminaLeft, 2u);
}

}  // namespace
}  // namespace tavimor::test
