// The game's one entry to sound: cross-faded music, effects, and the player's four switches (which
// the session stores). Lives as long as the process; main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tavimor {

class CGameAudioManager {
public:
    static constexpr float kDefaultFadeTime = 0.8f;

    static CGameAudioManager* SharedManager();

    // Reads the effect keys from the audio table.
    void Init();
    void update(float dt);

    // The playing track fades out over `fadeTime` seconds, then the new one fades in as long.
    void SetBackgroundMusic(std::string_view file, float fadeTime = kDefaultFadeTime);
    void StopBackgroundMusic(float fadeTime);

    void PlayEffect(std::string_view file) const;
    void PlayEffectWithKey(std::string_view key) const;
    // Null for an unknown key.
    const std::string* GetAudioResNameByKey(std::string_view key) const;

    void SetBackgroundMusicEnable(bool on);
    bool IsBackgroundMusicEnable() const { return musicOn_; }
    void SetEffectEnable(bool on);
    bool IsEffectEnable() const { return effectsOn_; }

    // These two switches are only kept for the scripts; nothing here vibrates or locks.
    void SetVibrateEnable(bool on) { vibrateOn_ = on; }
    bool IsVibrateEnable() const { return vibrateOn_; }
    bool PlayVibrate() const { return vibrateOn_; }
    void SetLockScreenEnable(bool on) { lockScreenOn_ = on; }
    bool IsLockScreenEnable() const { return lockScreenOn_; }

private:
    static constexpr float kFadeStart = 1;
    static constexpr float kFadeEnd = -1;

    void SetFade(float fade);
    void PlayTrack() const;

    std::string track_;  // playing, or next to play
    // Its magnitude is the volume; the tracks change where it crosses zero.
    float fade_ = kFadeEnd;
    float fadeTime_ = kDefaultFadeTime;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    bool vibrateOn_ = true;
    bool lockScreenOn_ = false;
    std::map<std::string, std::string, std::less<>> effectFiles_;
};

}  // namespace tavimor
