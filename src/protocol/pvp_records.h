#pragma once

// What the fights between players have in common. The numbered values are carried for the scripts.

#include "protocol/ids.h"

namespace tavimor {

struct CardCmpInfo {
    uint16_t templateId = 0xFFFF;
    uint16_t value1 = 0;
    uint32_t value2 = 0;
    uint32_t value3 = 0;
    uint8_t value4 = 0;

    constexpr void fields(auto& wire) { wire(NAMED(templateId, value1, value2, value3, value4)); }
};
static_assert(WireSizeOf<CardCmpInfo>() == 13);

// One side of a fight, as the battle screen compares them. Of two, the player's own comes first.
struct TeamCmp {
    std::string name;
    uint8_t value1 = 0;
    uint8_t value2 = 0xFF;
    uint32_t value3 = 0;
    uint16_t value4 = 0xFFFF;
    std::vector<CardCmpInfo> cards;

    void fields(auto& wire) {
        head(wire);
        wire(NAMED(List<uint8_t>(cards, TEAM_CARD_MAXNUM)));
    }

protected:
    constexpr void head(auto& wire) { wire(NAMED(FixedText<kNameSize>(name), value1, value2, value3, value4)); }
};

// The same with all five card slots sent, as the arena's ranking has it.
struct FixedTeamCmp : TeamCmp {
    constexpr void fields(auto& wire) {
        head(wire);
        wire(NAMED(SlotList<uint8_t, TEAM_CARD_MAXNUM>(cards)));
    }
};
static_assert(WireSizeOf<FixedTeamCmp>() == 91);

inline constexpr size_t kMaxPvpRewards = 8;

struct PvpExtraReward {
    uint8_t kind = 0;
    int32_t amount = 0;

    constexpr void fields(auto& wire) { wire(NAMED(kind, amount)); }
};
static_assert(WireSizeOf<PvpExtraReward>() == 5);

}  // namespace tavimor
