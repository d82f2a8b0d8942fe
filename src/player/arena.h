#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/arena.h"

namespace tavimor {

// The ranked ladder of players against players.
class Arena : public PlayerComponent {
public:
    void Reset() override { rankHonor = rankGold = 0; }

    std::vector<ArenaUserBaseInfo> opponents;
    std::vector<ArenaRankUserInfo> ranking;
    // Always of one length.
    std::vector<ArenaLuckyUser> lastLuckyList;
    std::vector<ArenaLuckyUser> currentLuckyList;

    // What the player's present rank is worth.
    int32_t rankHonor = 0;
    int32_t rankGold = 0;
    int32_t gainedHonor = 0;  // in the last fight
};

// Sends nothing while there are no opponents.
void StartArenaPvP(int32_t opponentIndex);

}  // namespace tavimor
