/*
 * Reads sound files through Files and hands them to one Mixer, which is built when the first file
 * that could be read needs it. Stopping, pausing and counting do not open the device: without a
 * Mixer they do nothing or report zero. The volume is kept here, so it can be set before a Mixer
 * exists.
 */
#include "engine/audio/sound_engine.h"

#include <algorithm>

#include "base/log.h"
#include "engine/backend/mixer.h"
#include "engine/system/files.h"

namespace tavimor::engine {

SoundEngine& SoundEngine::shared() {
    static auto* engine = new SoundEngine;
    return *engine;
}

Mixer& SoundEngine::mixer() {
    if (!mixer_) {
        mixer_ = std::make_unique<Mixer>();
        mixer_->setMusicVolume(musicVolume_);
    }
    return *mixer_;
}

void SoundEngine::playBackgroundMusic(const std::string& file, bool loop) {
    stopBackgroundMusic();
    auto content = Files::shared().readQuietly(file);
    // The read comes first, so a missing file does not open the device; after a failure music_
    // stays empty from the stop above.
    if (content && mixer().playMusic(std::move(*content), loop)) {
        music_ = file;
    } else {
        LogWarning("Cannot play the music {}", file);
    }
}

void SoundEngine::stopBackgroundMusic() {
    if (mixer_) mixer_->stopMusic();
    music_.clear();
}

void SoundEngine::pauseBackgroundMusic() {
    if (mixer_) mixer_->setMusicPaused(true);
}

void SoundEngine::resumeBackgroundMusic() {
    if (mixer_) mixer_->setMusicPaused(false);
}

bool SoundEngine::isBackgroundMusicPlaying() const { return mixer_ && mixer_->isMusicPlaying(); }

void SoundEngine::setBackgroundMusicVolume(float volume) {
    // NaN fails the comparison and becomes 0, as a negative volume does.
    musicVolume_ = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    if (mixer_) mixer_->setMusicVolume(musicVolume_);
}

void SoundEngine::playEffect(const std::string& file) {
    if (!mixer_ || !mixer_->hasSample(file)) {
        const auto content = Files::shared().readQuietly(file);
        if (!content || !mixer().addSample(file, *content)) {
            LogWarning("Cannot play the effect {}", file);
            return;
        }
    }
    // mixer_ is set by now: it already held the sample, or mixer() built it above.
    mixer_->playSample(file);
}

void SoundEngine::stopAllEffects() {
    if (mixer_) mixer_->stopSamples();
}

void SoundEngine::pauseAllEffects() {
    if (mixer_) mixer_->setSamplesPaused(true);
}

void SoundEngine::resumeAllEffects() {
    if (mixer_) mixer_->setSamplesPaused(false);
}

int SoundEngine::playingEffectCount() const { return mixer_ ? mixer_->playingSampleCount() : 0; }

void SoundEngine::end() {
    // Decoded effects go with the Mixer; a later sound builds a new one at the kept volume.
    mixer_.reset();
    music_.clear();
}

}  // namespace tavimor::engine
