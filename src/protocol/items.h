#pragma once

// The bag of expendable items: fetching, using, selling and composing them.

#include "protocol/message.h"

namespace tavimor {

inline constexpr size_t kMaxItemKinds = 120;

struct Expendable {
    int32_t count = 0;
    int32_t itemId = -1;

    constexpr void fields(auto& wire) { wire(NAMED(count, itemId)); }
};
static_assert(WireSizeOf<Expendable>() == 8);

struct SaleExpend {
    int16_t count = 0;
    int32_t itemId = -1;

    constexpr void fields(auto& wire) { wire(NAMED(count, Unread<2>(), itemId)); }
};
static_assert(WireSizeOf<SaleExpend>() == 8);

struct PktCS_ReqUseExpendable : Request<PktCS_ReqUseExpendable, 113> {
    static constexpr uint8_t kSell = 0;
    static constexpr uint8_t kUse = 1;

    uint8_t mode = 0xFF;
    std::vector<SaleExpend> stacks;
    int32_t itemId = -1;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, mode));
        if (mode == kSell) wire(NAMED(List<uint8_t>(stacks, kMaxItemKinds)));
        if (mode == kUse) wire(NAMED(itemId));
    }
};

struct PktSC_AckUseExpendable : Answer<PktSC_AckUseExpendable, 114> {
    static constexpr int8_t kNoReward = -1;

    int8_t result = -1;  // 0 used, 1 sold
    int8_t rewardKind = kNoReward;
    int32_t rewardId = -1;
    int32_t rewardCount = 0;

    void fields(auto& wire) {
        wire(NAMED(result, rewardKind));
        if (rewardKind != kNoReward) wire(NAMED(rewardId, rewardCount));
    }
};

struct PktCS_ReqExpendInfo : UoidKeyRequest<217> {};

struct PktSC_AckExpendInfo : Answer<PktSC_AckExpendInfo, 218> {
    int8_t result = -1;
    std::vector<Expendable> items;

    void fields(auto& wire) { wire(NAMED(result, List<uint16_t>(items, kMaxItemKinds))); }
};

struct PktCS_ReqItemCompose : Request<PktCS_ReqItemCompose, 231> {
    int16_t composeId = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, composeId)); }
};

struct PktSC_AckItemCompose : Answer<PktSC_AckItemCompose, 232> {
    int8_t result = -1;
    int16_t value = -1;

    void fields(auto& wire) { wire(NAMED(result, value)); }
};

}  // namespace tavimor
