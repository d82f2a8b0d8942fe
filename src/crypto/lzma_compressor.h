#pragma once

#include "crypto/compressor.h"

namespace tavimor {

// Five property bytes, then a raw LZMA stream with neither a length nor an end marker.
class ZVLzmaCompress final : public ZVCompress {
public:
    size_t getMaxCompressBufferSize(size_t size) const override { return size + size / 3 + 133; }
    Written compressBuffer(ByteView source, std::span<uint8_t> target) override;
    // Fastest with a target of exactly the plain length.
    Written decompressBuffer(ByteView source, std::span<uint8_t> target) override;
};

}  // namespace tavimor
