#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/plunder.h"

namespace tavimor {

// The pieces from which cards are composed: the player's own, or those of whoever was asked about last.
class Chips : public PlayerComponent {
public:
    void Reset() override { list.clear(); }

    // The featured card's chips, those that are complete and lit enough, the other complete ones, then by quality.
    void SortPlunderChipInfo();

    std::vector<CHIP_INFO> list;
    int64_t ownerId = 0;
    int8_t protectKind = 0;  // of the protection that was bought last
};

// Whether there are enough pieces for the card.
bool IsComplete(const CHIP_INFO& chip);

void RequestPlunderChipInfo(int32_t ownerId);
void RequestChipCompose(int32_t templateId, ChipComposeMode mode);
// Scripts count the kinds from 1.
void RequestPlunderProtect(int32_t kind, int32_t value);

}  // namespace tavimor
