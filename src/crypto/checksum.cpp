/*
 * Leaves the CRC-32 to libdeflate, whose running value can be fed back piece by piece.
 */
#include "crypto/checksum.h"

#include <libdeflate.h>

namespace tavimor {

uint32_t Crc32(ByteView bytes, uint32_t crc) { return libdeflate_crc32(crc, bytes.data(), bytes.size()); }

}  // namespace tavimor
