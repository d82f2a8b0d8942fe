#pragma once

// The identifiers of cards, equipment and mails: two 32-bit words that also serve as one 64-bit
// key. All ones means none.

#include <compare>

#include "protocol/wire_forms.h"

namespace tavimor {

constexpr int64_t JoinWords(uint32_t low, uint32_t high) { return static_cast<int64_t>(uint64_t{high} << 32 | low); }

struct card_id_t {
    int32_t cardId = -1;
    int32_t svrId = -1;

    constexpr card_id_t() = default;
    constexpr card_id_t(int32_t card, int32_t server) : cardId(card), svrId(server) {}
    constexpr explicit card_id_t(int64_t key)
        : cardId(static_cast<int32_t>(key)), svrId(static_cast<int32_t>(key >> 32)) {}

    constexpr int64_t toInt64() const { return JoinWords(static_cast<uint32_t>(cardId), static_cast<uint32_t>(svrId)); }
    constexpr bool IsValid() const { return toInt64() != -1; }
    auto operator<=>(const card_id_t&) const = default;

    constexpr void fields(auto& wire) { wire(NAMED(cardId, svrId)); }
};
static_assert(WireSizeOf<card_id_t>() == 8);

struct cardequip_id_t {
    int32_t equipId = -1;
    int32_t svrId = -1;

    constexpr cardequip_id_t() = default;
    constexpr cardequip_id_t(int32_t equipment, int32_t server) : equipId(equipment), svrId(server) {}
    constexpr explicit cardequip_id_t(int64_t key)
        : equipId(static_cast<int32_t>(key)), svrId(static_cast<int32_t>(key >> 32)) {}

    constexpr int64_t toInt64() const {
        return JoinWords(static_cast<uint32_t>(equipId), static_cast<uint32_t>(svrId));
    }
    constexpr bool IsValid() const { return toInt64() != -1; }
    auto operator<=>(const cardequip_id_t&) const = default;

    constexpr void fields(auto& wire) { wire(NAMED(equipId, svrId)); }
};
static_assert(WireSizeOf<cardequip_id_t>() == 8);

struct email_id_t {
    uint32_t low = 0xFFFFFFFF;
    uint32_t high = 0xFFFFFFFF;

    constexpr int64_t toInt64() const { return JoinWords(low, high); }
    bool operator==(const email_id_t&) const = default;

    constexpr void fields(auto& wire) { wire(NAMED(low, high)); }
};
static_assert(WireSizeOf<email_id_t>() == 8);

// The field of a player's name; a name that leaves room for its terminator is one byte shorter.
inline constexpr size_t kNameSize = 17;
inline constexpr size_t TEAM_CARD_MAXNUM = 5;

// A side's six battle positions: the team and one place for a helper.
inline constexpr size_t kLineupSize = 6;
using Lineup = std::array<card_id_t, kLineupSize>;

}  // namespace tavimor
