#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

namespace tavimor {
namespace {

CGameAudioManager& Audio() { return *CGameAudioManager::SharedManager(); }

void SetBackgroundMusic(std::string_view file, std::optional<float> fadeTime) {
    Audio().SetBackgroundMusic(file, fadeTime.value_or(CGameAudioManager::kDefaultFadeTime));
}

// The session first: made on first use, it hands its stored switches to the audio manager.
void SetBackgroundMusicEnable(bool on) {
    Session().bgMusicEnable = on;
    Session().SaveUserData();
    Audio().SetBackgroundMusicEnable(on);
}

void SetEffectEnable(bool on) {
    Session().soundEffectEnable = on;
    Session().SaveUserData();
    Audio().SetEffectEnable(on);
}

}  // namespace

void RegisterAudioFunctions(ScriptClass& global) {
    global.def<SetBackgroundMusic>("SetBackgroundMusic");
    global.def("StopBackgroundMusic",
               [](std::optional<float> fadeTime) { Audio().StopBackgroundMusic(fadeTime.value_or(0)); });
    global.def("PlayEffect", [](std::string_view file) { Audio().PlayEffect(file); });
    global.def("PlayEffectWithKey", [](std::string_view key) { Audio().PlayEffectWithKey(key); });
    global.def("IsBackgroundMusicEnable", [] { return Audio().IsBackgroundMusicEnable(); });
    global.def<SetBackgroundMusicEnable>("SetBackgroundMusicEnable");
    global.def("IsEffectEnable", [] { return Audio().IsEffectEnable(); });
    global.def<SetEffectEnable>("SetEffectEnable");
}

}  // namespace tavimor
