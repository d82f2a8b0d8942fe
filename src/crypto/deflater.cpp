#include "crypto/deflater.h"

#include <libdeflate.h>

#include <new>

namespace tavimor {

void Deflater::Free::operator()(libdeflate_compressor* compressor) const { libdeflate_free_compressor(compressor); }

Deflater::Deflater(int level) : compressor_(libdeflate_alloc_compressor(level)) {
    if (!compressor_) throw std::bad_alloc();
}

std::optional<Bytes> Deflater::deflate(ByteView data, size_t limit) const {
    if (limit == 0) return std::nullopt;
    // libdeflate gives up, and answers 0, once the output would pass the buffer's end.
    Bytes deflated(limit - 1);
    const size_t size =
        libdeflate_zlib_compress(compressor_.get(), data.data(), data.size(), deflated.data(), deflated.size());
    if (size == 0) return std::nullopt;
    deflated.resize(size);
    return deflated;
}

}  // namespace tavimor
