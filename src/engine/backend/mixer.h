#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/bytes.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace tavimor::engine {

// The sound device: one streamed track and a set of decoded samples. A machine without a sound card gets a silent
// device that keeps time all the same. One at a time, main thread only.
class Mixer {
public:
    // A silent device decodes as the sound card's would, and plays nowhere.
    enum class Device { SoundCard, Silent };
    explicit Mixer(Device device = Device::SoundCard);
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Takes a whole sound file; false when it cannot be decoded.
    bool playMusic(Bytes file, bool loop);
    void stopMusic();
    void setMusicPaused(bool paused);
    bool isMusicPlaying() const;
    // From 0 to 1.
    void setMusicVolume(float volume);

    bool hasSample(const std::string& name) const { return samples_.contains(name); }
    bool addSample(const std::string& name, ByteView file);
    // Whether addSample would take the file, which is decoded and let go.
    bool decodesSample(ByteView file) const;
    // Whether playMusic would take the file, which is read only as far as its first frames.
    bool opensMusic(ByteView file) const;
    void playSample(const std::string& name);
    void stopSamples();
    void setSamplesPaused(bool paused);
    int playingSampleCount() const;

private:
    bool open_ = false;
    // The track is decoded from these bytes while it plays.
    Bytes musicFile_;
    std::unique_ptr<_Mix_Music, void (*)(_Mix_Music*)> music_;
    std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>> samples_;
};

}  // namespace tavimor::engine
