/*
 * Plays one music track at a time and passes effects on to the sound engine. While music plays, a
 * change only records the wanted track and starts a fade; update then runs the fade down, swaps
 * tracks at zero volume and brings the new one up, so it must be called regularly. Effects go by
 * file name, or by a key that Init must first have read from the table.
 */
#include "core/audio_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_tables.h"
#include "core/tables/audio.h"
#include "engine/audio/sound_engine.h"

namespace tavimor {
namespace {

engine::SoundEngine& Sound() { return engine::SoundEngine::shared(); }

}  // namespace

CGameAudioManager* CGameAudioManager::SharedManager() {
    static auto* const instance = new CGameAudioManager;
    return instance;
}

void CGameAudioManager::Init() {
    for (const TableRow& row : Rows(Table::Audio))
        effectFiles_.emplace(row.Text(kAudio["key"]), row.Text(kAudio["file"]));
}

void CGameAudioManager::update(float dt) {
    if (fade_ <= kFadeEnd) return;
    const bool wasFadingOut = fade_ > 0;
    // With a fade time of 0.8 and frames of 0.2 seconds, the fade goes 0.75, 0.5, 0.25, 0 and on
    // to -1: silent after 0.8 seconds, full again after 1.6.
    SetFade(fadeTime_ > 0 ? std::max(fade_ - dt / fadeTime_, kFadeEnd) : kFadeEnd);
    // Both sides of zero are tested so that the swap happens once per fade; with no track wanted,
    // silence follows.
    if (wasFadingOut && fade_ <= 0) {
        Sound().stopBackgroundMusic();
        PlayTrack();
    }
}

void CGameAudioManager::SetBackgroundMusic(std::string_view file, float fadeTime) {
    if (file.empty() || file == track_) return;
    track_ = file;
    fadeTime_ = fadeTime;
    // The track is kept even while music is off, for the switch to start it later.
    if (!musicOn_) return;
    if (Sound().isBackgroundMusicPlaying())
        fade_ = kFadeStart;
    else
        PlayTrack();
}

void CGameAudioManager::StopBackgroundMusic(float fadeTime) {
    track_.clear();
    if (!Sound().isBackgroundMusicPlaying()) return;
    if (fadeTime > 0) {
        fade_ = kFadeStart;
        fadeTime_ = fadeTime;
    } else {
        Sound().stopBackgroundMusic();
    }
}

void CGameAudioManager::PlayEffect(std::string_view file) const {
    if (effectsOn_) Sound().playEffect(std::string(file));
}

void CGameAudioManager::PlayEffectWithKey(std::string_view key) const {
    if (const std::string* file = GetAudioResNameByKey(key)) PlayEffect(*file);
}

const std::string* CGameAudioManager::GetAudioResNameByKey(std::string_view key) const {
    const auto found = effectFiles_.find(key);
    return found == effectFiles_.end() ? nullptr : &found->second;
}

void CGameAudioManager::SetBackgroundMusicEnable(bool on) {
    if (on == musicOn_ && on == Sound().isBackgroundMusicPlaying()) return;
    musicOn_ = on;
    if (on) {
        // The track is emptied first, or SetBackgroundMusic would take it for the one already set
        // and return.
        SetBackgroundMusic(std::exchange(track_, {}), fadeTime_);
    } else {
        Sound().stopBackgroundMusic();
        SetFade(kFadeEnd);  // a fade left running would go on to start the next track
    }
}

void CGameAudioManager::SetEffectEnable(bool on) {
    effectsOn_ = on;
    if (!on) Sound().stopAllEffects();
}

void CGameAudioManager::SetFade(float fade) {
    fade_ = fade;
    Sound().setBackgroundMusicVolume(std::abs(fade));
}

void CGameAudioManager::PlayTrack() const {
    if (!track_.empty()) Sound().playBackgroundMusic(track_, /*loop=*/true);
}

}  // namespace tavimor
