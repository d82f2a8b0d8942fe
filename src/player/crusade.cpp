/*
 * Keeps the record of the day's boss fight, derives its state and shares from it, and sends the
 * requests about the boss. ResetCrusadeInfo begins a record and asks the server about the boss.
 * UpdateState reads the cooldown flag but does not end a cooldown, so UpdateCooldown has to run
 * first if an expired one is to show as Ready. The fight is timed by the session's synchronised
 * clock, while the schedule's texts are shifted to the device's zone.
 */
#include "player/crusade.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/clock.h"
#include "base/numbers.h"
#include "core/events.h"
#include "core/number_list.h"
#include "player/cards.h"
#include "player/constants.h"
#include "player/lineups.h"
#include "player/requests.h"
#include "player/session.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

constexpr int kHoursPerDay = 24;
constexpr int kMinutesPerHour = 60;

template <class Request>
void SendAboutBoss(int32_t boss, Request request = {}) {
    request.bossIndex = static_cast<uint8_t>(boss);
    SendRequest(request);
}

// The hours by which the device's clock is ahead of the schedule's zone, give or take a day.
int GetTimeDiffZone() {
    constexpr int kScheduleZone = 8;
    const int64_t now = WallSeconds();
    // Nine hours ahead of UTC, at 18:00 UTC, the local hour is 3 and the result is 3 - 18 - 8 =
    // -23 instead of 1. ClockText folds that missing day back in.
    return LocalTime(now).tm_hour - static_cast<int>(now % kSecondsPerDay / kSecondsPerHour) - kScheduleZone;
}

// A window that ends at midnight ends at 24:00.
std::string ClockText(int64_t scheduleHour, int64_t minute) {
    int64_t hour = scheduleHour + GetTimeDiffZone();
    // 24 stays as it is, 25 becomes 1 and 48 becomes 24.
    if (hour > kHoursPerDay) hour = (hour - 1) % kHoursPerDay + 1;
    // A remainder keeps the sign of a negative hour, hence the second addition: -3 becomes 21.
    if (hour < 0) hour = (hour % kHoursPerDay + kHoursPerDay) % kHoursPerDay;
    return fmt::format("{}:{:02}", hour, minute);
}

}  // namespace

void Crusade::ResetCrusadeInfo() {
    // Fields not named here return to their defaults; the window alone is carried over. With
    // bossHp at 0, UpdateState reports Closed until hit points are filled in.
    info = {.bossIndex = static_cast<uint16_t>(CalculateCrusadeFBID()),
            .windowStart = info.windowStart,
            .windowEnd = info.windowEnd};
    SendAboutBoss<PktCS_ReqMobBossInfo>(info.bossIndex);
}

void Crusade::UpdateCrusadeRewardToUserInfo() {
    if (std::exchange(info.rewardTaken, true)) return;
    if (info.rewardA != 0) RequestUserInfo();
    if (info.rewardCard != 0) RequestCardInfo(0);
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

EnumCrusadeStateType Crusade::UpdateState() {
    using enum EnumCrusadeStateType;
    const int64_t now = Session().GetSyncTime();
    // Hit points come first, so a beaten boss is Closed even inside the window. Both ends of the
    // window still belong to it.
    if (info.bossHp <= 0) return state = Closed;
    if (now < info.windowStart) return state = NotYetOpen;
    if (now > info.windowEnd) return state = Closed;
    return state = info.inCooldown ? CoolingDown : Ready;
}

void Crusade::SetCooldown(int64_t seconds) {
    info.inCooldown = seconds != 0;
    info.cooldownEnd = Session().GetSyncTime() + seconds;
}

int64_t Crusade::UpdateCooldown() {
    const int64_t left = info.cooldownEnd - Session().GetSyncTime();
    if (left <= 0) info.inCooldown = false;
    return info.inCooldown ? left : 0;
}

int64_t Crusade::SecondsLeftInWindow() const { return std::max<int64_t>(info.windowEnd - Session().GetSyncTime(), 0); }

float Crusade::GetCrusadeBossHp() const {
    // This must precede the cast: -1 would turn into 4294967295 and show as a full bar. An unknown
    // maximum reads as full here, but as 0 in ShareOf.
    if (info.bossHp < 0) return 0;
    return info.bossMaxHp == 0 ? 1 : ShareOf(static_cast<uint32_t>(info.bossHp));
}

float Crusade::ShareOf(uint32_t points) const {
    return info.bossMaxHp == 0 ? 0 : std::min(static_cast<float>(points) / static_cast<float>(info.bossMaxHp), 1.0F);
}

const MobBossInfo& CrusadeSchedule(int32_t day) {
    static const MobBossInfo blank;
    const MobBossInfo* schedule = ElementAt(Constants().g_sCrusadeData, day);
    return schedule ? *schedule : blank;
}

int32_t CalculateCrusadeFBID() {
    constexpr int kDaysPerWeek = 7;
    return (LocalTime(Session().GetSyncTime()).tm_wday + kDaysPerWeek - 1) % kDaysPerWeek;
}

int32_t CalculateWeek(int32_t year, int32_t month, int32_t day) {
    if (year < 1 || month < 1 || day < 1) return 0;
    // Zeller's congruence counts January and February as the last months of the year before, and starts on Saturday.
    int64_t y = year;
    int64_t m = month;
    if (m < 3) {
        m += 12;
        --y;
    }
    const int64_t century = y / 100;
    const int64_t inCentury = y % 100;
    // For 1 January 2024, m is 13 and y is 2023: 1 + 36 + 23 + 5 + 5 + 100 = 170, which leaves 2,
    // a Monday counted from Saturday. The next line turns it into 1, counted from Sunday.
    const int64_t fromSaturday = (day + 13 * (m + 1) / 5 + inCentury + inCentury / 4 + century / 4 + 5 * century) % 7;
    return static_cast<int32_t>((fromSaturday + 6) % 7);
}

std::string GetCrusadeTime(int32_t day) {
    const MobBossInfo& schedule = CrusadeSchedule(day);
    const std::vector<int32_t> start = string_split(schedule.startText);
    const int64_t hour = start.size() < 3 ? 0 : start[1];
    const int64_t minute = start.size() < 3 ? 0 : start[2];
    // A start at 20:05 lasting 5400 seconds ends at minute 1205 + 90 = 1295, which is 21:35.
    const int64_t end = hour * kMinutesPerHour + minute + schedule.durationSeconds / kSecondsPerMinute;
    return ClockText(hour, minute) + " - " + ClockText(end / kMinutesPerHour, end % kMinutesPerHour);
}

void StartBossPVP(int32_t boss) {
    PktCS_ReqMobBoss request;
    request.lineup = CardIdsOf(Player<Lineups>().pvpLineupSlots);
    SendAboutBoss(boss, request);
}

void ReqCrusadeClearCD(int32_t boss) { SendAboutBoss<PktCS_ReqMobBossClearCD>(boss); }

void ReqCrusadeReward(int32_t boss) { SendAboutBoss<PktCS_ReqMobBossReward>(boss); }

}  // namespace tavimor
