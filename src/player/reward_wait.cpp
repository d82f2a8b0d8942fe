/*
 * Each arrival sets its own flag, and the one that finds both set clears the pair and may raise
 * the reward event.
 */
#include "player/reward_wait.h"

#include "core/events.h"
#include "player/session.h"

namespace tavimor {

void RewardWait::UserDataArrived() {
    hasUserData_ = true;
    // TakeBoth must run first, so that the pair is used up even when an offline battle keeps the
    // event back.
    if (TakeBoth() && !Session().offLineCombat) RaiseEvent<GED_COMABT_REWARD>();
}

void RewardWait::CombatStatementArrived() {
    hasStatement_ = true;
    if (TakeBoth()) RaiseEvent<GED_COMABT_REWARD>();
}

bool RewardWait::TakeBoth() {
    if (!hasUserData_ || !hasStatement_) return false;
    hasUserData_ = hasStatement_ = false;
    return true;
}

}  // namespace tavimor
