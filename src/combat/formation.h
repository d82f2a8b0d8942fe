#pragma once

#include <vector>

#include "combat/playback.h"

namespace tavimor {

// What the player arranges between the rounds of a dungeon battle: who stands where, and who shall rise again.
struct Formation {
    // An id of 0 or less empties the slot.
    void SetFormation(int32_t slot, card_id_t card);
    void SetMemberRelive(card_id_t card) { reliveList.push_back(card); }

    // Paying with gems revives everybody and leaves the line-up as it was.
    void RequestNextRoundCombatData(const PlaybackStore& battle, bool payWithGems) const;

    Lineup slots;
    std::vector<card_id_t> reliveList;
};

}  // namespace tavimor
