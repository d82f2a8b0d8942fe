#pragma once

#include <cstdint>

#include "player/player_data.h"

namespace tavimor {

// What the server says along with a successful login.
class LoginValues : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    uint32_t loginTime = 0;  // By the server's clock.
    int32_t loginServerId = 0;
    int32_t raffleNeedDiamonds = 0;
    int32_t raffleTenthNeedDiamonds = 0;
    int32_t raffleNeedFriendCount = 0;
    int32_t diamondForResetCaptainSkill = 0;
    int32_t maxFreeTimesToResetCapSkill = 0;
    int32_t giftStaminaCount = 0;
    int32_t invitNeedUserLvl = 0;
};

}  // namespace tavimor
