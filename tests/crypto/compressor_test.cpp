/*
 * Runs four compression algorithms through two helpers that create a compressor by kind for each
 * call. The packed bytes go to a separately created object, so they alone must carry what
 * unpacking needs, apart from the capacity. Known streams check the formats, round trips check
 * buffer sizes, and cut or altered streams check failure. Decompress reports failure as an empty
 * optional, whereas Compress lets value() throw.
 */
#include "crypto/compressor.h"

#include <gtest/gtest.h>

#include <random>

#include "base/files.h"
#include "base/text.h"
#include "support/files.h"
#include "support/hex.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using enum compressAlgorithmEnum;

constexpr compressAlgorithmEnum kKinds[] = {QuickLz, Lzma, Lzo, Zlib};
constexpr std::string_view kText = "card card card deck deck deck";

Bytes Compress(compressAlgorithmEnum kind, ByteView plain) {
    const auto compressor = createCompressAlgorithm(kind);
    const auto run = [&](Bytes& target) { return compressor->compressBuffer(plain, target); };
    return Produce(compressor->getMaxCompressBufferSize(plain.size()), run).value();
}

std::optional<Bytes> Decompress(compressAlgorithmEnum kind, ByteView packed, size_t capacity) {
    return Produce(capacity,
                   [&](Bytes& target) { return createCompressAlgorithm(kind)->decompressBuffer(packed, target); });
}

// The fewer the letters, the better it compresses.
Bytes RandomText(size_t size, unsigned letters) {
    // Seeding with the size repeats the same bytes on each run, so a failure can be reproduced
    // from its size and letters. Values run from 1 to letters; one letter gives nothing but ones.
    std::minstd_rand random(size);
    Bytes text(size);
    for (uint8_t& byte : text) byte = static_cast<uint8_t>(1 + random() % letters);
    return text;
}

TEST(Compressors, ReadWhatOtherToolsWrote) {
    // zlib.compress in Python, and xz --format=raw --lzma1=preset=5,dict=65536 behind its properties.
    const Bytes zlib = Hex("789c4b4e2c4a5148861329a9c9d908020099230a34");
    EXPECT_EQ(Compress(Zlib, AsBytes(kText)), zlib);
    EXPECT_EQ(Decompress(Zlib, zlib, 100), ToBytes(kText));
    const Bytes xz = Hex("5d00000100 0031984aaad8cf3e0e86a5692e596d1c3fffff17fc0000");
    EXPECT_EQ(Decompress(Lzma, xz, 100), ToBytes(kText));
    // Ours is the same up to where xz begins its end marker.
    const Bytes ours = Compress(Lzma, AsBytes(kText));
    EXPECT_LT(ours.size(), xz.size());
    // The last four bytes of ours are left out, because the two streams part in their tails.
    EXPECT_TRUE(std::equal(ours.begin(), ours.end() - 4, xz.begin()));

    std::vector<std::string> cells;
    CMethod::splitString(ReadTextFile(TestFile("crypto/quicklz_vectors.tsv")).value(), cells, '\t', '\n');
    // Six rows of three cells: the first row is skipped, and the other five hold a label, the
    // plain bytes and the packed bytes. This has to be an assertion, since the loop reads up to
    // row + 2.
    ASSERT_EQ(cells.size(), 18u);
    for (size_t row = 3; row < cells.size(); row += 3) {
        EXPECT_EQ(Decompress(QuickLz, Hex(cells[row + 2]), 1000), Hex(cells[row + 1])) << cells[row];
    }
}

TEST(Compressors, RoundTripIntoExactAndRoomyBuffers) {
    const LogCapture quiet;
    for (const auto kind : kKinds) {
        for (const size_t size : {0, 1, 11, 215, 216, 5000}) {
            for (const unsigned letters : {1, 3, 255}) {
                const Bytes plain = RandomText(size, letters);
                const Bytes packed = Compress(kind, plain);
                SCOPED_TRACE(testing::Message() << "kind " << int(kind) << " size " << size << " letters " << letters);
                EXPECT_EQ(Decompress(kind, packed, size), plain);
                // The spare 100 bytes must not show in the result: its length is what was written,
                // not the capacity.
                EXPECT_EQ(Decompress(kind, packed, size + 100), plain);
                // Only the 5000 equal bytes have to shrink below 200; other combinations meet one
                // of the first two conditions.
                EXPECT_TRUE(size < 5000 || letters > 1 || packed.size() < 200);
            }
        }
    }
}

TEST(Compressors, LzoReportsEachCallOnStandardOutput) {
    const Bytes plain = RandomText(1000, 3);
    testing::internal::CaptureStdout();
    const Bytes packed = Compress(Lzo, plain);
    ASSERT_EQ(Decompress(Lzo, packed, 1000), plain);
    EXPECT_FALSE(Decompress(Lzo, ToBytes(ByteView(packed).first(packed.size() / 2)), 1000));
    const std::string size = std::to_string(packed.size());
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "compressed 1000 bytes into " + size + " bytes\n" +  //
                  "decompressed " + size + " bytes back into 1000 bytes\n" +
                  "internal error - decompression failed: -4\n");
}

TEST(Compressors, DamagedInputStaysInsideTheBuffers) {
    const LogCapture quiet;
    const Bytes plain = RandomText(300, 3);
    for (const auto kind : kKinds) {
        const Bytes packed = Compress(kind, plain);
        EXPECT_FALSE(Decompress(kind, packed, plain.size() - 1)) << int(kind);
        for (size_t i = 1; i < packed.size(); ++i) {
            // A shortened stream may fail or give other bytes, but not the complete text.
            EXPECT_NE(Decompress(kind, ToBytes(ByteView(packed).first(i)), plain.size()), plain) << int(kind);
            Bytes flipped = packed;
            flipped[i] ^= 0x55;
            Decompress(kind, flipped, plain.size());  // The sanitizers are the judges.
        }
    }
}

}  // namespace
}  // namespace tavimor::test
