#pragma once

#include <cstdint>

#include "player/player_data.h"

namespace tavimor {

// How stamina regrows between the server's answers. The amount and its maximum are in the account record.
class Stamina : public PlayerComponent {
public:
    void Reset() override;

    // Counts one second, adds a point when one is due, and raises the countdown event.
    void Tick();

    float recoverTime = 0;     // Seconds per point; 0 until the server has said.
    float surplusTime = 0;     // Seconds gone towards the next point.
    int32_t currentCount = 0;  // The amount as of the last answer or tick.
};

void RequestUpdateStaminaValue();
void RequestBuyStamina();

}  // namespace tavimor
