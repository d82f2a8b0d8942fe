#pragma once

#include "crypto/compressor.h"

namespace tavimor {

// One QuickLZ 1.5 level-1 block; an empty input gives no block at all.
class ZVQlzCompress final : public ZVCompress {
public:
    size_t getMaxCompressBufferSize(size_t size) const override { return size + 400; }
    Written compressBuffer(ByteView source, std::span<uint8_t> target) override;
    Written decompressBuffer(ByteView source, std::span<uint8_t> target) override;
};

}  // namespace tavimor
