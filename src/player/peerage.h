#pragma once

#include <cstdint>

#include "player/player_data.h"

namespace tavimor {

// The salary that the player collected last for his rank.
class Peerage : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    int32_t awardGold = 0;
};

}  // namespace tavimor
