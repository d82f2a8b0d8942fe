#pragma once

#include "player/player_data.h"

namespace tavimor {

// A battle's reward is shown once its statement and a fresh account record are both in, in either order.
class RewardWait : public PlayerComponent {
public:
    // During an offline battle this completes the pair without showing anything.
    void UserDataArrived();
    void CombatStatementArrived();

private:
    bool TakeBoth();

    bool hasUserData_ = false;
    bool hasStatement_ = false;
};

}  // namespace tavimor
