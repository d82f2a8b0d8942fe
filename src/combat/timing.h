#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The two clocks with which the battle screen paces its replay. They run only in the combat state.
namespace tavimor {

// Wakes the script with GED_COMABT_SCHEDULING after a delay, and again every few seconds should the replay stall.
class CombatScheduling {
public:
    // The frame of the call does not count. A delay of 0 or less arms only the watchdog.
    void SetCombatScheduling(float seconds);
    // The watchdog, once armed, stays so for good.
    void Cancel() { delay_ = 0; }
    void UpdataCombatScheduling(float dt, bool roundsRemain);

private:
    float delay_ = 0;
    float elapsed_ = 0;
    float watchdog_ = 0;
    bool skipFrame_ = false;
};

// Raises GED_COMBAT_DELAY_HIT with a script's two values and a target when their time has come.
class DelayedHits {
public:
    // A hit with -1 among its three numbers never fires.
    void AddCombatDelayHitEvent(int32_t first, int32_t second, int32_t target, float seconds);
    void UpdateCombatDelayHitEvent(float dt);
    // The longest time still to pass for that target.
    float GetTargetDelayHitDuration(int32_t target) const;
    void Clear() { slots_.clear(); }

private:
    struct sCombatDelayHitEvent {
        int32_t first;
        int32_t second;
        int32_t target;
        float duration;
        float elapsed = 0;
    };

    // Free slots are used again, and hits that are due in one frame fire in slot order.
    std::vector<std::optional<sCombatDelayHitEvent>> slots_;
};

}  // namespace tavimor
