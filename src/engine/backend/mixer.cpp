#include "engine/backend/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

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
    Mix_Chunk* sample = open_ ? Mix_LoadWAV_RW(streamOf(file), SDL_TRUE) : nullptr;
    if (sample) samples_.insert_or_assign(name, decltype(samples_)::mapped_type(sample, Mix_FreeChunk));
    return sample != nullptr;
}

bool Mixer::decodesSample(ByteView file) const {
    const std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)> sample(
        open_ ? Mix_LoadWAV_RW(streamOf(file), SDL_TRUE) : nullptr, Mix_FreeChunk);
    return sample != nullptr;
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
