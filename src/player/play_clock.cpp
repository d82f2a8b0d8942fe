/*
 * Turns frame times into two one-second ticks. GameTick counts protection and online time and
 * raises the cooldown events; LocalTimeTick watches the synchronised clock and requests fresh data
 * when a game day begins.
 */
#include "player/play_clock.h"

#include <algorithm>

#include "core/events.h"
#include "player/active_tasks.h"
#include "player/game_day.h"
#include "player/quests.h"
#include "player/requests.h"
#include "player/session.h"
#include "player/stamina.h"
#include "player/user_data.h"
#include "protocol/notices.h"

namespace tavimor {
namespace {

constexpr int kLastOnlineRewardStep = 89;

void RefreshForNewDay() {
    RequestUserInfo();
    RequestQuestInfoAsk();
    RequestActiveTaskInfo();
}

}  // namespace

void PlayClock::Reset() {
    lbsProtectedTime = 0;
    lastTickTime_.reset();
}

void PlayClock::Update(float dt) {
    // The seconds of a long frame are caught up one per frame.
    timeSum_ = std::max(timeSum_ + dt, 0.0f);
    if (timeSum_ >= 1) {
        --timeSum_;
        GameTick();
    }
    localTimeSum_ += dt;
    if (localTimeSum_ >= 1) {
        // The rest is dropped, not carried over: from zero, a frame of 2.5 s gives one local tick,
        // while the game tick keeps 1.5 s for later frames.
        localTimeSum_ = 0;
        LocalTimeTick();
    }
}

void PlayClock::GameTick() {
    UserInfo& info = GetUserInfo();
    if (lbsProtectedTime > 0) --lbsProtectedTime;
    ++info.onlineSeconds;
    if (info.onlineRewardStep <= kLastOnlineRewardStep) RaiseEvent<GED_ONLINE_REWARD_COOLDOWN>(info.onlineSeconds);
    RaiseEvent<GED_SHOP_FREETIMECOOLDOWN>();
    // The event carries the time already reduced: from 5 it reports 4.
    if (plunderProtectedTime > 0) RaiseEvent<GED_PLUNDER_REDUCE_PROTECTEDTIME>(--plunderProtectedTime);
    RaiseEvent<GED_ARENA_DRAW_COOLDOWN>();
    if (soulShopTime != 0) RaiseEvent<GED_SOUL_SHOP_COOLDOWN>(soulShopTime);
    Player<Stamina>().Tick();
}

void PlayClock::LocalTimeTick() {
    RaiseEvent<GED_LOCAL_TIME_UPDATE>();
    const int64_t now = Session().GetSyncTime();
    // With no earlier tick on record, the last one is taken to be a second ago, so the first tick
    // refreshes only if the day starts at exactly this second.
    const int64_t before = std::exchange(lastTickTime_, now).value_or(now - 1);
    if (before < GameDayStart(now)) RefreshForNewDay();
}

void RequestServerTime() { SendRequest<PktCS_ReqServerTime>(); }

void CatchUpWithServer() {
    RequestUpdateStaminaValue();
    RequestUserInfo();
    RequestServerTime();
}

}  // namespace tavimor
