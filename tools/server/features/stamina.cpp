/*
 * Lets stamina grow back with time and sells refills for diamonds. No timer runs: SendStamina
 * works out the points due since lastPointTime when the client asks, and until then the stored
 * value stands. BuyStamina also counts purchases in a state that the user data answer sends.
 */
#include "protocol/stamina.h"

#include <algorithm>

#include "base/clock.h"
#include "protocol/user_data.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

constexpr uint32_t kMinutesPerPoint = 6;
constexpr int64_t kSecondsPerPoint = kMinutesPerPoint * kSecondsPerMinute;
constexpr int32_t kRefillPrice = 50;

struct Regrowth {
    // State makes this on first use, so growth counts from the player's first stamina request.
    int64_t lastPointTime = WallSeconds();
};

void SendStamina(Account& account, const PktCS_ReqIncreasePhysical&, PktSC_AckIncreasePhysical& answer) {
    UserInfo& info = account.info;
    int64_t& lastPointTime = account.State<Regrowth>().lastPointTime;
    // A clock that was set back counts as no time passed.
    const int64_t elapsed = std::max<int64_t>(WallSeconds() - lastPointTime, 0);
    const int64_t points = elapsed / kSecondsPerPoint;
    // Moves on by whole points, so the remainder is not lost: 800 seconds give 2 points, move the
    // time by 720 and leave 80 towards the next. It moves when stamina is full as well, so full
    // time is not saved up.
    lastPointTime += points * kSecondsPerPoint;
    info.stamina = static_cast<uint16_t>(std::min<int64_t>(info.stamina + points, info.maxStamina));

    answer.result = 0;
    answer.cur_physical = info.stamina;
    answer.max_physical = info.maxStamina;
    // The wait for the next point: with 80 seconds left over it is 360 - 80 = 280, and right on a
    // point it is the full 360.
    answer.left_physical_time = static_cast<uint32_t>(kSecondsPerPoint - elapsed % kSecondsPerPoint);
    answer.incre_physical_time = kMinutesPerPoint;
}

void BuyStamina(Account& account, const PktCS_ReqBuyPhyStr&, PktSC_AckBuyPhyStr& answer) {
    using enum BuyStaminaResult;
    UserInfo& info = account.info;
    // The order decides the answer when several reasons hold: a full player hears AlreadyFull even
    // with no purchases or diamonds left.
    const BuyStaminaResult result = info.stamina >= info.maxStamina ? AlreadyFull
                                    : info.buyStaminaLeft == 0      ? NoneLeftToday
                                    : info.diamonds < kRefillPrice  ? TooFewDiamonds
                                                                    : Bought;
    answer.result = static_cast<int8_t>(result);
    if (result != Bought) return;
    info.diamonds -= kRefillPrice;
    info.stamina = info.maxStamina;
    // Cannot pass below zero, as a count of 0 was refused above.
    --info.buyStaminaLeft;

    auto& counters = account.State<std::vector<LimitBuyTimes>>();
    // The first purchase makes the entry and later ones count up the front one, so it has to stay
    // first.
    if (counters.empty()) counters.push_back({.buyType = 0, .buySubType = 0, .buyId = kStaminaBuyId});
    ++counters.front().buyTimes;
}

}  // namespace

void ServeStamina(GameServer& server) {
    server.On(SendStamina);
    server.On(BuyStamina);
}

}  // namespace tavimor::server
