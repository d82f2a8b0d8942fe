#include "core/tables/audio.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"
#include "script/table_cells.h"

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
    global.def<SetBackgroundMusic>("SetBackgroundMusic", "file, fadeTime");
    global.def("StopBackgroundMusic", "fadeTime",
               [](std::optional<float> fadeTime) { Audio().StopBackgroundMusic(fadeTime.value_or(0)); });
    global.def("PlayEffect", "file", [](std::string_view file) { Audio().PlayEffect(file); });
    global.def("PlayEffectWithKey", "key", [](std::string_view key) { Audio().PlayEffectWithKey(key); })
        .takesKeys({{"", KeptText(fmt::format("plays once, while effects are on, the sound file that the audio table "
                                              "({}) gives for the key; nothing for a key that it lacks",
                                              ColumnsText(Table::Audio, kAudio)))}});
    global.def("IsBackgroundMusicEnable", "-> isOn", [] { return Audio().IsBackgroundMusicEnable(); });
    global.def<SetBackgroundMusicEnable>("SetBackgroundMusicEnable", "isOn");
    global.def("IsEffectEnable", "-> isOn", [] { return Audio().IsEffectEnable(); });
    global.def<SetEffectEnable>("SetEffectEnable", "isOn");
}

}  // namespace tavimor
