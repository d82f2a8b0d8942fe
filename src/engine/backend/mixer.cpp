#include "engine/backend/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/log.h"
#include "base/numbers.h"

namespace tavimor::engine {
namespace {

constexpr int kAllChannels = -1;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

bool openDevice() {
    constexpr int kFramesPerBuffer = 1024;
    constexpr int kEffectChannels = 16;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kFramesPerBuffer) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels);
    return true;
}

bool openSilentDevice() {
    LogInfo("No sound: {}", SDL_GetError());
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return openDevice();
}

SDL_RWops* streamOf(ByteView file) { return SDL_RWFromConstMem(file.data(), CountOf(file)); }

// A stream that a reader is lent: the sample's reader, told to close it, leaves it open on some failures, as on an
// Ogg stream cut short.
struct StreamCloser {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using LentStream = std::unique_ptr<SDL_RWops, StreamCloser>;

Mix_Chunk* loadSample(ByteView file) { return Mix_LoadWAV_RW(LentStream(streamOf(file)).get(), SDL_FALSE); }

}  // namespace

Mixer::Mixer(Device device) : music_(nullptr, Mix_FreeMusic) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (device == Device::Silent) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ = openDevice() || openSilentDevice();
}

Mixer::~Mixer() {
    if (!open_) return;
    stopMusic();
    samples_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::playMusic(Bytes file, bool loop) {
    stopMusic();
    if (!open_) return false;
    musicFile_ = std::move(file);
    music_.reset(Mix_LoadMUS_RW(streamOf(musicFile_), SDL_TRUE));
    return music_ && Mix_PlayMusic(music_.get(), loop ? kForever : 0) == 0;
}

void Mixer::stopMusic() {
    music_.reset();
    musicFile_ = Bytes();
}

void Mixer::setMusicPaused(bool paused) { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }

bool Mixer::isMusicPlaying() const { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

void Mixer::setMusicVolume(float volume) { Mix_VolumeMusic(SaturateTo(volume * MIX_MAX_VOLUME)); }

bool Mixer::addSample(const std::string& name, ByteView file) {
    Mix_Chunk* sample = open_ ? loadSample(file) : nullptr;
    if (sample) samples_.insert_or_assign(name, decltype(samples_)::mapped_type(sample, Mix_FreeChunk));
    return sample != nullptr;
}

// A sample is read in two steps: its file is decoded, and its samples are then converted to the device's format,
// where a WAV at another rate is resampled, which takes a hundred times as long as the decoding. Whether the sample is
// taken is settled before that conversion runs: by the decoding, by whether a converter to the device's format exists,
// and by whether the converted samples fit the sizes that it counts in. So a WAV, the kind that the mixer decodes with
// SDL's own reader, is checked by those steps alone; a sample of any other kind is decoded whole.
bool Mixer::decodesSample(ByteView file) const {
    if (!open_) return false;
    const ByteView magic = file.first(std::min<size_t>(file.size(), 4));
    if (!std::ranges::equal(magic, AsBytes("RIFF")) && !std::ranges::equal(magic, AsBytes("WAVE"))) {
        const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sample(loadSample(file), Mix_FreeChunk);
        return sample != nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(LentStream(streamOf(file)).get(), SDL_FALSE, &spec, &samples, &length)) return false;
    SDL_FreeWAV(samples);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    if (spec.format == format && spec.channels == channels && spec.freq == frequency) return true;
    SDL_AudioCVT converter;
    if (SDL_BuildAudioCVT(&converter, spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels),
                          frequency) < 0)
        return false;
    const int64_t sampleSize = static_cast<int64_t>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
    const int64_t whole = static_cast<int64_t>(length) & ~(sampleSize - 1);
    return whole * converter.len_mult <= std::numeric_limits<int>::max();
}

bool Mixer::opensMusic(ByteView file) const {
    const std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music(
        open_ ? Mix_LoadMUS_RW(streamOf(file), SDL_TRUE) : nullptr, Mix_FreeMusic);
    return music != nullptr;
}

void Mixer::playSample(const std::string& name) { Mix_PlayChannel(kAnyChannel, samples_.at(name).get(), 0); }

void Mixer::stopSamples() { Mix_HaltChannel(kAllChannels); }

void Mixer::setSamplesPaused(bool paused) { paused ? Mix_Pause(kAllChannels) : Mix_Resume(kAllChannels); }

int Mixer::playingSampleCount() const { return Mix_Playing(kAllChannels) - Mix_Paused(kAllChannels); }

}  // namespace tavimor::engine
