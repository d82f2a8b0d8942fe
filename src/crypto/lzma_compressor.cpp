#include "crypto/lzma_compressor.h"

#include <lzma.h>

#include <algorithm>
#include <cstdlib>

namespace tavimor {
namespace {

constexpr size_t kPropertiesSize = 5;
constexpr uint32_t kLevel = 5;
constexpr uint32_t kDictionarySize = 65536;
constexpr uint64_t kUnknownSize = UINT64_MAX;
// The most zero bytes that the last bits of a stream can be mistaken for.
constexpr size_t kLongestOverrun = 64;

std::optional<lzma_options_lzma> ReadProperties(ByteView source) {
    lzma_filter filter{LZMA_FILTER_LZMA1, nullptr};
    if (source.size() < kPropertiesSize ||
        lzma_properties_decode(&filter, nullptr, source.data(), kPropertiesSize) != LZMA_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<void, decltype(&std::free)> owner(filter.options, std::free);
    return *static_cast<const lzma_options_lzma*>(filter.options);
}

struct Decoded {
    size_t size = 0;
    bool streamEnded = false;
};

Decoded Decode(lzma_options_lzma options, ByteView stream, std::span<uint8_t> target, uint64_t plainSize) {
    // No match reaches further back than the output is long, whatever the properties claim.
    options.dict_size = static_cast<uint32_t>(std::min<size_t>(options.dict_size, target.size()));
    options.ext_flags = LZMA_LZMA1EXT_ALLOW_EOPM;
    lzma_set_ext_size(options, plainSize);
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    lzma_stream decoder = LZMA_STREAM_INIT;
    if (lzma_raw_decoder(&decoder, filters) != LZMA_OK) return {};
    decoder.next_in = stream.data();
    decoder.avail_in = stream.size();
    decoder.next_out = target.data();
    decoder.avail_out = target.size();
    const bool ended = lzma_code(&decoder, LZMA_FINISH) == LZMA_STREAM_END && decoder.avail_in == 0;
    const Decoded decoded{target.size() - decoder.avail_out, ended};
    lzma_end(&decoder);
    return decoded;
}

}  // namespace

Written ZVLzmaCompress::compressBuffer(ByteView source, std::span<uint8_t> target) {
    lzma_options_lzma options{};
    if (target.size() < kPropertiesSize || lzma_lzma_preset(&options, kLevel)) return std::nullopt;
    options.dict_size = kDictionarySize;
    const lzma_filter filters[] = {{LZMA_FILTER_LZMA1EXT, &options}, {LZMA_VLI_UNKNOWN, nullptr}};

    size_t size = kPropertiesSize;
    if (lzma_properties_encode(filters, target.data()) != LZMA_OK ||
        lzma_raw_buffer_encode(filters, nullptr, source.data(), source.size(), target.data(), &size, target.size()) !=
            LZMA_OK) {
        return std::nullopt;
    }
    return size;
}

Written ZVLzmaCompress::decompressBuffer(ByteView source, std::span<uint8_t> target) {
    const std::optional<lzma_options_lzma> options = ReadProperties(source);
    if (!options) return std::nullopt;
    const auto decode = [&](uint64_t size) { return Decode(*options, source.subspan(kPropertiesSize), target, size); };
    if (decode(target.size()).streamEnded) return target.size();

    const Decoded open = decode(kUnknownSize);
    if (open.streamEnded) return open.size;

    // Not told where to stop, the decoder reads the stream's last bits as further zero bytes.
    size_t size = open.size;
    while (size > 0 && target[size - 1] == 0 && open.size - size < kLongestOverrun) --size;
    for (; size <= open.size; ++size) {
        if (decode(size).streamEnded) return size;
    }
    return std::nullopt;
}

}  // namespace tavimor
