#include "player/reward_wait.h"

#include "core/events.h"
#include "player/session.h"

namespace tavimor {

void RewardWait::UserDataArrived() {
    hasUserData_ = true;
    AnnounceWhenComplete();
}

void RewardWait::CombatStatementArrived() {
    hasStatement_ = true;
    AnnounceWhenComplete();
}

void RewardWait::AnnounceWhenComplete() {
    if (!hasUserData_ || !hasStatement_) return;
    hasUserData_ = hasStatement_ = false;
    if (!Session().offLineCombat) RaiseEvent(GED_COMABT_REWARD);
}

}  // namespace tavimor
