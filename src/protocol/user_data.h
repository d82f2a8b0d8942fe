/*
 * Fetches the player's account in two ways. PktSC_AckUserData brings the whole record, with
 * equipment settings, bag sizes, purchase counts and tutorial progress, in one answer that ends
 * early after a failed result. PktCS_ReqUserSimpleValue names a few values by type, and the answer
 * pairs each value with its type, so a reader can go by value_type and not by position.
 */
#pragma once

// The player's own data: the whole account record, or single values of it.

#include "protocol/equip_config.h"
#include "protocol/message.h"
#include "protocol/user_info.h"

namespace tavimor {

// How often the player has bought what the first three fields name.
struct LimitBuyTimes {
    int8_t buyType = -1;
    int8_t buySubType = -1;
    uint16_t buyId = 0xFFFF;
    int32_t buyTimes = 0;

    constexpr void fields(auto& wire) { wire(NAMED(buyType, buySubType, buyId, buyTimes)); }
};
static_assert(WireSizeOf<LimitBuyTimes>() == 8);

// The progress of the tutorial.
struct NewHandInfo {
    static constexpr size_t kMaxParts = 8;
    static constexpr size_t kMaxEvents = 20;

    int8_t newhand_state = -1;
    std::vector<uint8_t> done_parts;
    std::vector<uint8_t> done_events;

    // Searches the list of finished parts. part is compared as an int, so -1 or 256 matches
    // nothing instead of wrapping to a byte.
    bool is_part_done(int part) const {
        for (const uint8_t done : done_parts) {
            if (done == part) return true;
        }
        return false;
    }

    void fields(auto& wire) {
        wire(NAMED(newhand_state, List<uint8_t>(done_parts, kMaxParts)));
        wire(NAMED(List<uint8_t>(done_events, kMaxEvents)));
    }
};

struct PktCS_ReqUserData : KeyUoidRequest<10> {};

struct PktSC_AckUserData : Answer<PktSC_AckUserData, 11> {
    int8_t result = -1;
    UserInfo userInfo;
    UserEquipConfig equipConfig;
    uint16_t equipBagSize = 0;
    uint16_t itemBagSize = 0;
    std::vector<LimitBuyTimes> limitBuyTimes;
    NewHandInfo newHandInfo;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(userInfo, equipConfig, equipBagSize, itemBagSize));
        wire(NAMED(List<int16_t>(limitBuyTimes, 100), newHandInfo));
    }
};

inline constexpr size_t SIMPLEVALUE_MAX = 6;

// The fields of UserInfo that can be asked for singly.
enum class SimpleValueType : uint8_t { Golds = 1, GoldInfo3, Diamonds, PostId, ArenaValue };

struct SimpleValue {
    // Starts at 0, which names no value, since the types run from 1 to 5.
    SimpleValueType value_type{};
    int32_t value = 0;

    constexpr void fields(auto& wire) { wire(NAMED(value_type, value)); }
};

struct PktCS_ReqUserSimpleValue : Request<PktCS_ReqUserSimpleValue, 203> {
    std::vector<SimpleValueType> req_types;

    // At most 5 types, enough to name each of them once; the answer may hold one more.
    void fields(auto& wire) { wire(NAMED(key, uoid, List<uint16_t>(req_types, SIMPLEVALUE_MAX - 1))); }
};

struct PktSC_AckUserSimpleValue : Answer<PktSC_AckUserSimpleValue, 204> {
    int8_t result = -1;
    std::vector<SimpleValue> values;

    // values is read whatever result says.
    void fields(auto& wire) { wire(NAMED(result, List<uint16_t>(values, SIMPLEVALUE_MAX))); }
};

}  // namespace tavimor
