#pragma once

// Gems (stones), and the holes in equipment that they are set into.

#include "protocol/equipment.h"

namespace tavimor {

struct PropertyStone {
    int32_t stoneId = -1;
    int32_t count = 0;

    constexpr void fields(auto& wire) { wire(NAMED(stoneId, count)); }
};
static_assert(WireSizeOf<PropertyStone>() == 8);

struct PktCS_ReqStoneInfo : UoidKeyRequest<209> {};

struct PktSC_AckStoneInfo : Answer<PktSC_AckStoneInfo, 210> {
    int8_t result = -1;
    std::vector<PropertyStone> stones;

    // The server sends the whole list once per entry; the last copy counts.
    void fields(auto& wire) {
        wire(NAMED(result, Count<int16_t>(stones, 100)));
        for (size_t copy = 0; copy < stones.size(); ++copy) wire(NAMED(stones));
    }
};

struct PktCS_ReqComposeStone : Request<PktCS_ReqComposeStone, 211> {
    int32_t stoneId = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, stoneId)); }
};

struct PktSC_AckComposeStone : ResultAnswer<212> {};

struct PktCS_ReqEnchaseStone : Request<PktCS_ReqEnchaseStone, 213> {
    cardequip_id_t equipId;
    std::vector<int32_t> stoneIds;  // in the order of the holes

    void fields(auto& wire) { wire(NAMED(uoid, key, equipId, List<uint8_t>(stoneIds, kMaxHoles))); }
};

struct PktSC_AckEnchaseStone : ResultAnswer<214> {};

struct PktCS_ReqOpenHole : Request<PktCS_ReqOpenHole, 221> {
    cardequip_id_t equipId;

    void fields(auto& wire) { wire(NAMED(uoid, key, equipId)); }
};

struct PktSC_AckOpenHole : ResultAnswer<222, int32_t> {};

}  // namespace tavimor
