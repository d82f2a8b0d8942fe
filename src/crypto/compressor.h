#pragma once

#include <memory>
#include <optional>
#include <span>

#include "base/bytes.h"

namespace tavimor {

// The number of bytes written to an output buffer; nothing when the operation failed.
using Written = std::optional<size_t>;

// The bytes that an operation writes into a new buffer of that capacity.
std::optional<Bytes> Produce(size_t capacity, auto operation) {
    Bytes buffer(capacity);
    const Written size = operation(buffer);
    if (!size) return std::nullopt;
    buffer.resize(*size);
    return buffer;
}

enum class compressAlgorithmEnum : int { None, QuickLz, Lzma, Lzo, Zlib, Bzip2 };

// Shrinks a cipher's payload. Whatever the input, a compressor stays inside both buffers and ends.
class ZVCompress {
public:
    virtual ~ZVCompress() = default;

    // The capacity that compressBuffer needs for that many bytes.
    virtual size_t getMaxCompressBufferSize(size_t size) const = 0;
    virtual Written compressBuffer(ByteView source, std::span<uint8_t> target) = 0;
    virtual Written decompressBuffer(ByteView source, std::span<uint8_t> target) = 0;
};

// Null for None and for numbers that name no kind.
std::unique_ptr<ZVCompress> createCompressAlgorithm(compressAlgorithmEnum kind);

}  // namespace tavimor
