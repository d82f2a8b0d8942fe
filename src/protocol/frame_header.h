#pragma once

#include "protocol/wire_size.h"

namespace tavimor {

inline constexpr uint32_t kProtocolVersion = 0x02010700;

// What goes before every message's body.
struct MSG_HDR_t {
    uint32_t tag = kProtocolVersion;  // not checked on receipt
    uint16_t len = 0;                 // of the whole frame
    uint16_t msg_id = 0;
    uint8_t zip_flag = 0;  // not 0: the body is LZO-compressed, and the two sizes are set
    uint32_t raw_size = 0;
    uint32_t zip_size = 0;

    constexpr void fields(auto& wire) { wire(NAMED(tag, len, msg_id, zip_flag, raw_size, zip_size)); }
};
static_assert(WireSizeOf<MSG_HDR_t>() == 17);

}  // namespace tavimor
