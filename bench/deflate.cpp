// The deflate that the packer uses against zlib's, on text of the kind that a game's scripts and tables hold: both
// write the zlib format that the game inflates.

#include <fmt/format.h>

#include <random>

#include "base/check.h"
#include "crypto/compressor.h"
#include "crypto/deflater.h"
#include "figures.h"

using namespace tavimor;

namespace {

constexpr int kLines = 60'000;  // about 3 MB

Bytes GameText() {
    std::mt19937 random(5);
    std::string text;
    for (int line = 0; line < kLines; ++line)
        text += fmt::format("row_{} = {{ id = {}, name = 'card {}', power = {} }}\n", line, line, random() % 1000,
                            random() % 100);
    return ToBytes(text);
}

size_t ZlibSize(ByteView data) {
    const auto zlib = createCompressAlgorithm(compressAlgorithmEnum::Zlib);
    Bytes target(zlib->getMaxCompressBufferSize(data.size()));
    const Written size = zlib->compressBuffer(data, target);
    TAVIMOR_CHECK(size.has_value());
    return *size;
}

size_t FastSize(const Deflater& deflater, ByteView data) {
    const std::optional<Bytes> deflated = deflater.deflate(data, data.size());
    TAVIMOR_CHECK(deflated.has_value());
    return deflated->size();
}

}  // namespace

int main() {
    const Bytes text = GameText();
    const Deflater deflater;
    size_t sink = 0;
    bench::Report("deflate_vs_zlib_time",
                  bench::TimeRatio([&] { sink += FastSize(deflater, text); }, [&] { sink += ZlibSize(text); }), 0.7);
    benchmark::DoNotOptimize(sink);
    bench::Report("deflate_vs_zlib_size", static_cast<double>(FastSize(deflater, text)) / ZlibSize(text), 1.05);
}
