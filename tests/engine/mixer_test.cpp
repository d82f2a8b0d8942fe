#include "engine/backend/mixer.h"

#include <gtest/gtest.h>

#include <string_view>

namespace tavimor::engine {
namespace {

struct Wave {
    uint16_t format = 1;  // PCM
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bits = 16;
    uint32_t dataBytes = 4000;
    bool hasData = true;
};

void Put(Bytes& bytes, const void* value, size_t size) {
    const auto* first = static_cast<const uint8_t*>(value);
    bytes.insert(bytes.end(), first, first + size);
}

void Put(Bytes& bytes, std::string_view text) { Put(bytes, text.data(), text.size()); }

// A WAV file of a rising ramp of samples, little-endian as the format is on every machine these tests run on.
Bytes WaveFile(const Wave& wave) {
    const uint16_t blockAlign = static_cast<uint16_t>(wave.channels * wave.bits / 8);
    const uint32_t byteRate = wave.rate * blockAlign;
    const uint32_t fmtSize = 16;
    Bytes body;
    Put(body, "WAVEfmt ");
    Put(body, &fmtSize, 4);
    Put(body, &wave.format, 2);
    Put(body, &wave.channels, 2);
    Put(body, &wave.rate, 4);
    Put(body, &byteRate, 4);
    Put(body, &blockAlign, 2);
    Put(body, &wave.bits, 2);
    if (wave.hasData) {
        Put(body, "data");
        Put(body, &wave.dataBytes, 4);
        for (uint32_t index = 0; index < wave.dataBytes; ++index) body.push_back(static_cast<uint8_t>(index));
    }
    Bytes file;
    Put(file, "RIFF");
    const auto riffSize = static_cast<uint32_t>(body.size());
    Put(file, &riffSize, 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes Cut(Bytes file, size_t length) {
    file.resize(length);
    return file;
}

// Whether a sample is taken is told without its conversion, and always as adding it tells: a sample at the device's
// rate needs none, one at another is resampled, and a file that SDL's reader refuses is refused either way.
TEST(Mixer, TellsWhetherASampleDecodesAsAddingItDoes) {
    Mixer mixer(Mixer::Device::Silent);
    const struct {
        const char* kind;
        Bytes file;
        bool decodes;
    } cases[] = {
        {"16-bit mono at 22050 Hz", WaveFile({}), true},
        {"16-bit stereo at 44100 Hz", WaveFile({.channels = 2, .rate = 44100}), true},
        {"8-bit mono at 8000 Hz", WaveFile({.rate = 8000, .bits = 8}), true},
        {"32-bit float", WaveFile({.format = 3, .bits = 32}), true},
        {"MPEG inside a WAV", WaveFile({.format = 0x55}), false},
        {"no channels", WaveFile({.channels = 0}), false},
        {"no data chunk", WaveFile({.hasData = false}), false},
        {"cut inside its format chunk", Cut(WaveFile({}), 24), false},
        {"the first four bytes alone", Cut(WaveFile({}), 4), false},
        {"an Ogg stream's mark and nothing more", Bytes{'O', 'g', 'g', 'S', 0, 2}, false},
    };
    for (const auto& [kind, file, decodes] : cases) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(mixer.decodesSample(file), decodes);
        EXPECT_EQ(mixer.addSample(kind, file), decodes);
    }
}

}  // namespace
}  // namespace tavimor::engine
