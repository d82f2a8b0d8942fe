/*
 * Switches the treasure in use and fetches the player's treasures with their levels.
 */
#pragma once

// The player's treasures, which the protocol also calls cimelia.

#include "protocol/message.h"

namespace tavimor {

struct CimeliaInfo {
    int8_t cimeliaId = -1;
    uint8_t cimeliaLevel = 1;
    uint32_t cimeliaValue = 0;

    constexpr void fields(auto& wire) { wire(NAMED(cimeliaId, cimeliaLevel, cimeliaValue)); }
};
// 1 + 1 + 4 bytes, without the padding that sizeof would count.
static_assert(WireSizeOf<CimeliaInfo>() == 6);

// Changes the treasure in use.
struct PktCS_ReqTreasure : Request<PktCS_ReqTreasure, 103> {
    int32_t treasureId = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, treasureId)); }
};

struct PktSC_AckTreasure : ResultAnswer<104> {};

struct PktCS_ReqCimeliaInfo : UoidKeyRequest<105> {};

struct PktSC_AckCimeliaInfo : Answer<PktSC_AckCimeliaInfo, 106> {
    int8_t result = -1;
    std::vector<CimeliaInfo> treasures;

    void fields(auto& wire) {
        wire(NAMED(result));
        // After a refusal no list is on the wire and treasures stays empty, so result has to tell
        // a failure from a player who owns none.
        if (result == 0) wire(NAMED(List<uint8_t>(treasures, 4)));
    }
};

}  // namespace tavimor
