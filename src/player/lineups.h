#pragma once

#include <array>
#include <span>

#include "player/player_data.h"
#include "protocol/ids.h"

namespace tavimor {

// One battle position.
struct sTeamCardData {
    card_id_t id;
    int32_t isFriend = 0;    // 1 where the helper's card stands
    int32_t isCaptain = -1;  // 1 or 0 once the server has placed the PvP team
};

using LineupSlots = std::array<sTeamCardData, kLineupSize>;

// As requests carry them.
Lineup CardIdsOf(const LineupSlots& slots);

// Where the teams' cards stand in battle. The dungeon line-up is kept on the device, the PvP line-up by the server.
class Lineups : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // For the code see team_property_t::pvp_team_lineup2array.
    void PlacePvPTeam(std::span<const card_id_t> team, int32_t code);

    void ReadLineupDataToFile();
    void WriteLineupDataToFile() const;

    LineupSlots lineupSlots;
    LineupSlots pvpLineupSlots;
};

}  // namespace tavimor
