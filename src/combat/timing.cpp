/*
 * Counts down the battle script's wake-up delay and its delayed hits by adding up frame times, and
 * raises an event when one comes due. Setting a delay also restarts a watchdog, which raises the
 * same event at intervals while rounds remain. Hits wait in reusable slots until an update fires
 * and frees them.
 */
#include "combat/timing.h"

#include <algorithm>
#include <utility>

#include "core/events.h"

namespace tavimor {
namespace {

constexpr float kWatchdogSeconds = 8;

}  // namespace

void CombatScheduling::SetCombatScheduling(float seconds) {
    delay_ = seconds;
    elapsed_ = 0;
    skipFrame_ = true;
    watchdog_ = kWatchdogSeconds;
}

void CombatScheduling::UpdataCombatScheduling(float dt, bool roundsRemain) {
    if (delay_ > 0) {
        // This return also keeps the skipped frame from the watchdog.
        if (std::exchange(skipFrame_, false)) return;
        elapsed_ += dt;
        if (elapsed_ >= delay_) {
            // Cancelled before the event, so that a new delay set while it is handled is not
            // wiped.
            Cancel();
            RaiseEvent<GED_COMABT_SCHEDULING>();
        }
    }
    if (watchdog_ <= 0) return;
    watchdog_ -= dt;
    if (watchdog_ <= 0) {
        watchdog_ = kWatchdogSeconds;
        if (roundsRemain) RaiseEvent<GED_COMABT_SCHEDULING>();
    }
}

void DelayedHits::AddCombatDelayHitEvent(int32_t first, int32_t second, int32_t target, float seconds) {
    if (first == -1 || second == -1 || target == -1) return;
    const auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    (free == slots_.end() ? slots_.emplace_back() : *free) = sCombatDelayHitEvent{first, second, target, seconds};
}

void DelayedHits::UpdateCombatDelayHitEvent(float dt) {
    for (auto& hit : slots_) {
        if (!hit) continue;
        hit->elapsed += dt;
        if (hit->elapsed >= hit->duration) {
            RaiseEvent<GED_COMBAT_DELAY_HIT>(hit->first, hit->second, hit->target);
            hit.reset();
        }
    }
}

float DelayedHits::GetTargetDelayHitDuration(int32_t target) const {
    float longest = 0;
    for (const auto& hit : slots_) {
        // A hit of 1.5 seconds that has run 0.5 counts as 1.0; with no hit pending the answer
        // stays 0.
        if (hit && hit->target == target) longest = std::max(longest, hit->duration - hit->elapsed);
    }
    return longest;
}

}  // namespace tavimor
