/*
 * Unpacks a PvP line-up code into team member numbers, one decimal digit per battle position.
 */
#include "protocol/teams.h"

#include <fmt/core.h>

namespace tavimor {

std::array<uint8_t, kLineupSize> team_property_t::pvp_team_lineup2array(int32_t code) {
    std::array<uint8_t, kLineupSize> members{0, 1, 2, 3, 4, 5};
    if (code == 0) return members;
    // The padding keeps leading empty positions: 12345 becomes 012345, so nobody stands at
    // position 0.
    const std::string digits = fmt::format("{:06}", code);
    for (size_t position = 0; position < kLineupSize; ++position) {
        const auto member = static_cast<uint8_t>(digits[position] - '0');
        members[position] = member <= TEAM_CARD_MAXNUM ? member : 0;
    }
    return members;
}

}  // namespace tavimor
