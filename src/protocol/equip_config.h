#pragma once

// Which pieces of equipment the team's cards wear.

#include "protocol/ids.h"

namespace tavimor {

// What one card wears, by the kind of piece. Only the pieces present travel, after four flags.
struct EquipConfig {
    static constexpr size_t kPositions = 4;

    std::array<cardequip_id_t, kPositions> ids;

    void fields(auto& wire) {
        std::array<bool, kPositions> present{};
        for (size_t i = 0; i < kPositions; ++i) present[i] = ids[i].IsValid();
        wire(NAMED(present));
        for (size_t i = 0; i < kPositions; ++i) {
            if (present[i]) wire(NAMED(ids[i]));
        }
    }
};

// By team slot.
using UserEquipConfig = std::array<EquipConfig, TEAM_CARD_MAXNUM>;

}  // namespace tavimor
