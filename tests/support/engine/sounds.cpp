/*
 * Builds a WAV file in memory, header first and then 66150 equal samples.
 */
#include "support/engine/sounds.h"

#include "support/hex.h"

namespace tavimor::test {

std::string LongWav() {
    // 30 s of mono 8-bit samples at 2205 Hz.
    constexpr uint32_t kSamples = 30 * 2205;
    Bytes file = ToBytes("RIFF");
    // Counts what follows this field: 36 more header bytes and the samples.
    AppendValue(file, kSamples + 36);
    Append(file, AsBytes("WAVEfmt "));
    Append(file, Hex("10000000 0100 0100 9d080000 9d080000 0100 0800"));
    Append(file, AsBytes("data"));
    AppendValue(file, kSamples);
    // Unsigned 8-bit samples have their middle, and so silence, at 0x80.
    return std::string(AsText(file)) + std::string(kSamples, '\x80');
}

}  // namespace tavimor::test
