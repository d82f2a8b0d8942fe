/*
 * Gives Lua scripts control of background music and sound effects. RegisterAudioFunctions ties the
 * script names to calls on the one shared audio manager. The two switch setters also put the
 * player's choice into the session and save it before the manager acts on it. The two switch
 * getters ask the manager and not the session, so a switch has to be changed in both places to
 * stay consistent.
 */
#include "core/tables/audio.h"

#include <fmt/format.h>

#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

CGameAudioManager& Audio() { return *CGameAudioManager::SharedManager(); }

// A call without fadeTime gets the manager's default fade, while StopBackgroundMusic below turns
// the same omission into 0, an immediate stop.
void SetBackgroundMusic(std::string_view file, std::optional<float> fadeTime) {
    Audio().SetBackgroundMusic(file, fadeTime.value_or(CGameAudioManager::kDefaultFadeTime));
}

// The session first: made on first use, it hands its stored switches to the audio manager.
void SetBackgroundMusicEnable(bool on) {
    Session().bgMusicEnable = on;
    // The field is set before this call because the save would otherwise write the old choice.
    Session().SaveUserData();
    Audio().SetBackgroundMusicEnable(on);
}

// Keeps the order of SetBackgroundMusicEnable for the same reason: if this is the first use of the
// session, its stored switches reach the manager before the new value and cannot overwrite it.
void SetEffectEnable(bool on) {
    Session().soundEffectEnable = on;
    Session().SaveUserData();
    Audio().SetEffectEnable(on);
}

}  // namespace

void RegisterAudioFunctions(ScriptClass& global) {
    global.def<SetBackgroundMusic>("SetBackgroundMusic", "file, fadeTime")
        .describe(
            "Plays the music file in a loop, fading from the track before over fadeTime seconds (0.8 when "
            "left out); the track already playing goes on unchanged. While music is off, it is only kept for "
            "when music comes on.");
    global
        .def("StopBackgroundMusic", "fadeTime",
             [](std::optional<float> fadeTime) { Audio().StopBackgroundMusic(fadeTime.value_or(0)); })
        .describe(
            "Stops the music at once, or fades it out over fadeTime seconds, and forgets the track, so that "
            "switching music on again does not bring it back.");
    global.def("PlayEffect", "file", [](std::string_view file) { Audio().PlayEffect(file); })
        .describe("Plays the sound file once, while effects are on.");
    // The note on the key is put together at registration from the columns in kAudio, so it
    // follows a change to them without an edit here.
    global.def("PlayEffectWithKey", "key", [](std::string_view key) { Audio().PlayEffectWithKey(key); })
        .describe("Plays once the sound that the audio table names by the key.")
        .takesKeys({{"", KeptText(fmt::format("plays once, while effects are on, the sound file that the audio table "
                                              "({}) gives for the key; nothing for a key that it lacks",
                                              ColumnsText(Table::Audio, kAudio)))}});
    global.def("IsBackgroundMusicEnable", "-> isOn", [] { return Audio().IsBackgroundMusicEnable(); })
        .describe("The player's music switch, kept in the settings file across restarts; on at first start.");
    global.def<SetBackgroundMusicEnable>("SetBackgroundMusicEnable", "isOn")
        .describe("Switches music on, playing the last track set again, or off, stopping it, and saves the choice.");
    global.def("IsEffectEnable", "-> isOn", [] { return Audio().IsEffectEnable(); })
        .describe("The player's switch for sound effects, kept in the settings file; on at first start.");
    global.def<SetEffectEnable>("SetEffectEnable", "isOn")
        .describe("Switches sound effects on or off, stopping those playing, and saves the choice.");
}

}  // namespace tavimor
