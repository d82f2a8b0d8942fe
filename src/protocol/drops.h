#pragma once

// What battles yield.

#include "protocol/ids.h"

namespace tavimor {

enum class DropKind : int8_t { None = -1, Card = 1, Equipment, Chip, EquipChip, Expendable, Stone };

struct DropUnit {
    DropKind type = DropKind::None;
    int16_t id = -1;
    int8_t count = 0;

    constexpr void fields(auto& wire) { wire(NAMED(type, id, count)); }
};
static_assert(WireSizeOf<DropUnit>() == 4);

// What the enemy at one position drops.
struct DropPos {
    static constexpr size_t kMaxUnits = 7;

    uint16_t gold = 0;
    BoundedList<DropUnit, kMaxUnits> units;

    void fields(auto& wire) { wire(NAMED(gold, List<uint8_t>(units))); }
};

// The drops shown during a dungeon battle: the totals, and each position's share.
struct Dropout_Notify_t {
    uint32_t gold = 0;
    uint8_t card_count = 0;
    uint8_t equip_count = 0;
    uint16_t chip_count = 0;
    uint8_t pos_count = 0;  // counts nothing: all six positions travel
    uint16_t equip_chip_count = 0;
    uint16_t expend_count = 0;
    uint16_t stone_count = 0;
    std::array<DropPos, kLineupSize> positions;

    void fields(auto& wire) {
        wire(NAMED(gold, card_count, equip_count, chip_count, pos_count));
        wire(NAMED(equip_chip_count, expend_count, stone_count, positions));
    }
};

// An item won.
struct DropoutObj_t {
    DropKind kind = DropKind::None;
    int16_t itemId = -1;
    int16_t levelOrCount = 0;  // a card's level, or the number of chips

    constexpr void fields(auto& wire) { wire(NAMED(kind, itemId, levelOrCount, Unread<3>())); }
};
static_assert(WireSizeOf<DropoutObj_t>() == 8);

// The reward of one battle of a sweep.
struct SweepStatement {
    static constexpr size_t kMaxDrops = 255;

    int32_t rewardValue1 = 0;
    uint32_t rewardValue2 = 0;
    uint32_t rewardValue3 = 0;
    std::vector<DropoutObj_t> drops;

    void fields(auto& wire) { wire(NAMED(rewardValue1, rewardValue2, rewardValue3, List<uint8_t>(drops, kMaxDrops))); }
};

// The reward of a battle that was fought, which has one value more.
struct CombatStatement_t : SweepStatement {
    uint8_t rewardValue4 = 0;

    void fields(auto& wire) {
        wire(NAMED(rewardValue1, rewardValue2, rewardValue3, rewardValue4));
        wire(NAMED(List<uint8_t>(drops, kMaxDrops)));
    }
};

}  // namespace tavimor
