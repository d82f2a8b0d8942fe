#pragma once

#include "player/player_data.h"
#include "protocol/user_data.h"

namespace tavimor {

// How far the server knows the player to be in the tutorial.
class Tutorial : public PlayerComponent {
public:
    NewHandInfo newHandInfo;
};

void RequestTeach(int32_t step, int32_t value);
// Marks the tutorial as finished, and tells the server.
void SetNewcomerFinish();

}  // namespace tavimor
