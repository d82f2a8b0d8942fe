/*
 * Defines three exchanges that share no state: drawing cards, claiming an online-time reward and
 * sharing the game. A draw's answer lists its awards on success alone, while the share answer has
 * the same layout for success and failure.
 */
#pragma once

// Drawing cards, and the other rewards that are there for the asking: online time, rating the game.

#include "protocol/message.h"

namespace tavimor {

struct AwardGood {
    uint8_t awardKind = 0xFF;
    uint16_t awardId = 0xFFFF;
    uint16_t awardNum = 0;
    uint16_t awardExtra = 0xFFFF;

    constexpr void fields(auto& wire) { wire(NAMED(awardKind, awardId, awardNum, awardExtra)); }
};
static_assert(WireSizeOf<AwardGood>() == 7);

struct PktCS_ReqGetAward : Request<PktCS_ReqGetAward, 45> {
    int8_t raffleType = -1;
    int8_t raffleOption = -1;
    int8_t raffleExtra = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, raffleType, raffleOption, raffleExtra)); }
};

struct PktSC_AckGetAward : Answer<PktSC_AckGetAward, 46> {
    int8_t result = -1;
    int8_t raffleType = 0;
    std::vector<AwardGood> awardGoods;

    // Used by fields() as well: it tells whether awards follow, so a change here changes how many
    // bytes are read. Both 0 and 1 count as success.
    bool Succeeded() const { return result == 0 || result == 1; }

    void fields(auto& wire) {
        wire(NAMED(result));
        if (Succeeded()) wire(NAMED(raffleType, List<uint8_t>(awardGoods, 10)));
    }
};

struct PktCS_ReqOnlineDraw : Request<PktCS_ReqOnlineDraw, 171> {
    int8_t drawIndex = 0;
    int32_t drawValue = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, drawIndex, drawValue)); }
};

struct PktSC_AckOnlineDraw : ResultAnswer<172, int8_t, 0> {};

struct PktCS_ReqShareGame : Request<PktCS_ReqShareGame, 181> {
    uint8_t shareType = 0;

    void fields(auto& wire) { wire(NAMED(uoid, key, shareType)); }
};

struct PktSC_AckShareGame : Answer<PktSC_AckShareGame, 182> {
    // Starts at 0, which is no success here, though it is for a draw.
    int8_t result = 0;  // 1 is success
    uint32_t shareValue = 0;

    void fields(auto& wire) { wire(NAMED(result, shareValue)); }
};

}  // namespace tavimor
