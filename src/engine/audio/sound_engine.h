#pragma once

#include <memory>
#include <string>

namespace tavimor::engine {

class Mixer;

// Music and effects by file name, read through Files. The sound device is opened by the first sound. A file that is
// missing or cannot be decoded is logged and stays silent. Main thread only.
class SoundEngine {
public:
    static SoundEngine& shared();

    // Replaces the playing track.
    void playBackgroundMusic(const std::string& file, bool loop);
    // Also releases the track's data.
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // False while paused.
    bool isBackgroundMusicPlaying() const;
    // The track that was started last; empty after a stop.
    const std::string& backgroundMusic() const { return music_; }

    // Clamped to 0..1; lasts across tracks.
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // Plays once. The decoded effect is kept for the next time.
    void playEffect(const std::string& file);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    int playingEffectCount() const;

    // Stops everything and closes the device.
    void end();

private:
    Mixer& mixer();

    std::unique_ptr<Mixer> mixer_;
    std::string music_;
    float musicVolume_ = 1;
};

}  // namespace tavimor::engine
