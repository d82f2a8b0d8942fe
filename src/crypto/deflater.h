#pragma once

#include <memory>
#include <optional>

#include "base/bytes.h"

struct libdeflate_compressor;

namespace tavimor {

// Deflates whole buffers into the zlib format that the package reader inflates, several times faster than zlib at a
// like ratio. One deflater serves one thread at a time; each thread of a pool keeps its own.
class Deflater {
public:
    // Within a few hundredths of the size of zlib's default level 6, in a third of its time; 5 is a little smaller on
    // text of many repeats, as a game's tables, and takes up to twice as long.
    static constexpr int kDefaultLevel = 4;
    static constexpr int kFastestLevel = 1;

    explicit Deflater(int level = kDefaultLevel);

    // The deflated bytes, or nothing when they would not be shorter than `limit`.
    std::optional<Bytes> deflate(ByteView data, size_t limit) const;

private:
    struct Free {
        void operator()(libdeflate_compressor* compressor) const;
    };
    std::unique_ptr<libdeflate_compressor, Free> compressor_;
};

}  // namespace tavimor
