#include "player/play_clock.h"

#include "player/game_day.h"
#include "player/session.h"
#include "player/user_data.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class PlayTime : public OnlineTest {
protected:
    PlayTime() {
        clock.SetWallSeconds(GameDayStart(kStartTime) + kSecondsPerHour);
        RunChunk("GameState:StateChangeToRun()");
        TakeEvents();
    }
};

TEST_F(PlayTime, EachSecondRunsTheCountdowns) {
    PlayClock& timers = Player<PlayClock>();
    timers.lbsProtectedTime = timers.plunderProtectedTime = 1;
    timers.soulShopTime = 9;
    RunFrames(1, 2.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_ONLINE_REWARD_COOLDOWN(1)", "GED_SHOP_FREETIMECOOLDOWN",
                                          "GED_PLUNDER_REDUCE_PROTECTEDTIME(0)", "GED_ARENA_DRAW_COOLDOWN",
                                          "GED_SOUL_SHOP_COOLDOWN(9)", "GED_LOCAL_TIME_UPDATE"));

    // The long frame's second second is caught up, and no more.
    GetUserInfo().onlineRewardStep = 90;
    RunFrames(3, 0);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("GED_SHOP_FREETIMECOOLDOWN", "GED_ARENA_DRAW_COOLDOWN", "GED_SOUL_SHOP_COOLDOWN(9)"));
    EXPECT_EQ(GetUserInfo().onlineSeconds, 2u);
    EXPECT_EQ(timers.lbsProtectedTime, 0);
}

TEST_F(PlayTime, TheNewDayIsAskedForOnceEvenIfAFrameStepsOverIt) {
    Session().serverTimeDiff = static_cast<int32_t>(GameDayStart(kStartTime) + kSecondsPerDay - 3 - WallSeconds());
    RunFrames(1, 1);
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    RunFrames(1, 5);
    EXPECT_THAT(server.TakeRequestIds(), Contains(PktCS_ReqUserData::kId));
    RunFrames(3, 1);
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
}

}  // namespace
}  // namespace tavimor::test
