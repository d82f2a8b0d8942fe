#pragma once

#include <map>
#include <span>

#include "player/player_data.h"
#include "protocol/user_data.h"

namespace tavimor {

// How often the player has made each limited purchase today.
class BuyTimes : public PlayerComponent {
public:
    // The parts are not masked, so a negative sub-type covers the type.
    static constexpr uint32_t Key(int32_t type, int32_t subType, int32_t id) {
        return static_cast<uint32_t>(type << 24 | subType << 16 | id);
    }

    void Replace(std::span<const LimitBuyTimes> counters) {
        times.clear();
        for (const LimitBuyTimes& entry : counters)
            times[Key(entry.buyType, entry.buySubType, entry.buyId)] = entry.buyTimes;
    }

    int32_t Count(uint32_t key) const { return times.contains(key) ? times.at(key) : 0; }

    std::map<uint32_t, int32_t> times;
};

}  // namespace tavimor
