#pragma once

// Keeping the player's stamina in step with the server, and buying more.

#include "protocol/message.h"

namespace tavimor {

struct PktCS_ReqIncreasePhysical : UoidKeyRequest<47> {};

struct PktSC_AckIncreasePhysical : Answer<PktSC_AckIncreasePhysical, 48> {
    int8_t result = -1;
    uint16_t cur_physical = 0;
    uint16_t max_physical = 0;
    uint32_t left_physical_time = 0;   // seconds until the next point
    uint32_t incre_physical_time = 0;  // minutes per point
    uint32_t recover_count = 0;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(cur_physical, max_physical, left_physical_time, incre_physical_time));
        wire(NAMED(recover_count));
    }
};

enum class BuyStaminaResult : int8_t { TooFewDiamonds = -1, Bought, NoneLeftToday, AlreadyFull };

// The id, and with it the key, under which the purchases are counted in the user data.
inline constexpr uint16_t kStaminaBuyId = 8;

struct PktCS_ReqBuyPhyStr : UoidKeyRequest<49> {};
struct PktSC_AckBuyPhyStr : ResultAnswer<50> {};

}  // namespace tavimor
