/*
 * Makes the compressor for a kind number and implements three of them: LZO, zlib and a Bzip2 that
 * refuses all work. A caller sizes its target with getMaxCompressBufferSize, then compresses into
 * it; either direction answers the bytes written, or nothing on failure. The objects keep no data
 * between calls.
 */
#include "crypto/compressor.h"

#include <lzo/lzo1x.h>
#include <zlib.h>

#include "base/console.h"
#include "crypto/lzma_compressor.h"
#include "crypto/quicklz.h"

namespace tavimor {
namespace {

// An LZO1X stream, then the plain length, which no reader looks at. Its reports are for whoever runs the program,
// on standard output.
class ZVLzoCompress final : public ZVCompress {
public:
    ZVLzoCompress() {
        // LZO wants lzo_init before its other functions. A failure is printed, and the object
        // exists all the same.
        if (lzo_init() == LZO_E_OK) return;
        PrintLine("internal error - lzo_init() failed !!!");
        PrintLine(
            "(this usually indicates a compiler bug - try recompiling\n"
            "without optimizations, and enable '-DLZO_DEBUG' for diagnostics)");
    }

    // LZO1X may grow data by size / 16 + 64 + 3 bytes, and the trailer takes 4 more: 1600 bytes
    // need 1600 + 100 + 71 = 1771.
    size_t getMaxCompressBufferSize(size_t size) const override { return size + size / 16 + 71; }

    Written compressBuffer(ByteView source, std::span<uint8_t> target) override {
        // lzo1x_1_compress takes no capacity, as `size` is only its output, so the room for the
        // worst case must be certain before the call.
        if (target.size() < getMaxCompressBufferSize(source.size())) return std::nullopt;
        Bytes workArea(LZO1X_1_MEM_COMPRESS);
        lzo_uint size = 0;
        const int code = lzo1x_1_compress(source.data(), source.size(), target.data(), &size, workArea.data());
        if (code != LZO_E_OK) return Fail("compression", code);
        // The trailer is not part of the LZO stream, but it counts in the answer: a stream of 100
        // bytes gives 104.
        StoreValue(target.data() + size, static_cast<uint32_t>(source.size()));
        PrintLine("compressed {} bytes into {} bytes", source.size(), size + kTrailerSize);
        return size + kTrailerSize;
    }

    Written decompressBuffer(ByteView source, std::span<uint8_t> target) override {
        // Four bytes or fewer leave no stream before the trailer, and with fewer than four the
        // subtraction below would wrap round to a huge length.
        if (source.size() <= kTrailerSize) return Fail("decompression", LZO_E_INPUT_OVERRUN);
        // Goes in as the capacity, which the _safe variant does not write past, and comes out as
        // the plain length.
        lzo_uint size = target.size();
        const int code =
            lzo1x_decompress_safe(source.data(), source.size() - kTrailerSize, target.data(), &size, nullptr);
        if (code != LZO_E_OK) return Fail("decompression", code);
        PrintLine("decompressed {} bytes back into {} bytes", source.size(), size);
        return size;
    }

private:
    static constexpr size_t kTrailerSize = sizeof(uint32_t);

    static Written Fail(std::string_view operation, int code) {
        PrintLine("internal error - {} failed: {}", operation, code);
        return std::nullopt;
    }
};

class ZVZlibCompress final : public ZVCompress {
public:
    size_t getMaxCompressBufferSize(size_t size) const override { return compressBound(size); }
    Written compressBuffer(ByteView source, std::span<uint8_t> target) override {
        return Run(compress, source, target);
    }
    Written decompressBuffer(ByteView source, std::span<uint8_t> target) override {
        return Run(uncompress, source, target);
    }

private:
    // compress and uncompress have the same signature, so one function serves both directions.
    // `size` is the capacity going in and the bytes written coming out; zlib reports an error when
    // the target is too small.
    static Written Run(decltype(compress)* operation, ByteView source, std::span<uint8_t> target) {
        uLongf size = target.size();
        if (operation(target.data(), &size, source.data(), source.size()) != Z_OK) return std::nullopt;
        return size;
    }
};

// The kind number is reserved; no data has ever been stored with it.
class ZVBz2Compress final : public ZVCompress {
public:
    // The factory still answers an object for this kind, not null; it is the operations that fail.
    size_t getMaxCompressBufferSize(size_t) const override { return 0; }
    Written compressBuffer(ByteView, std::span<uint8_t>) override { return std::nullopt; }
    Written decompressBuffer(ByteView, std::span<uint8_t>) override { return std::nullopt; }
};

}  // namespace

std::unique_ptr<ZVCompress> createCompressAlgorithm(compressAlgorithmEnum kind) {
    switch (kind) {
        case compressAlgorithmEnum::QuickLz: return std::make_unique<ZVQlzCompress>();
        case compressAlgorithmEnum::Lzma: return std::make_unique<ZVLzmaCompress>();
        case compressAlgorithmEnum::Lzo: return std::make_unique<ZVLzoCompress>();
        case compressAlgorithmEnum::Zlib: return std::make_unique<ZVZlibCompress>();
        case compressAlgorithmEnum::Bzip2: return std::make_unique<ZVBz2Compress>();
        default: return nullptr;
    }
}

}  // namespace tavimor
