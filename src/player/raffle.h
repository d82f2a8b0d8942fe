#pragma once

#include <cstdint>
#include <vector>

#include "player/player_data.h"

namespace tavimor {

struct sRaffleData {
    int32_t awardId = -1;
    int32_t awardCount = 0;
    int32_t awardKind = -1;
};

// What the last card draw yielded. The prices are among the LoginValues.
class Raffle : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    std::vector<sRaffleData> raffleResults;
    int32_t raffleCount = 0;  // Of the last answer, so it is stale while the next one is awaited.
};

// Forgets the previous results at once.
void RequestRaffleMessage(int8_t type, int8_t option, int8_t extra);

}  // namespace tavimor
