#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace tavimor {

// The CRC-32 of zip and gzip, carried on from `crc`, that of the bytes before.
uint32_t Crc32(ByteView bytes, uint32_t crc = 0);

}  // namespace tavimor
