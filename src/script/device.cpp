/*
 * Holds two switches in two places: the session, which is saved, and the audio manager, from which
 * the script getters read. A setter therefore has to write both, and a change to one place alone
 * would let them drift apart.
 */
#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

// The player's switches for vibration and the screen lock.
namespace tavimor {
namespace {

CGameAudioManager& Audio() { return *CGameAudioManager::SharedManager(); }

// The session first: made on first use, it hands its stored switches to the audio manager.
void SetVibrateEnable(bool on) {
    // Were the audio manager told first, a session made by this very call would then hand over its
    // stored switch and undo the new one.
    Session().vibrateEnable = on;
    Session().SaveUserData();
    Audio().SetVibrateEnable(on);
}

// Keeps the same order as the vibration switch, for the same reason.
void SetLockScreenEnable(bool on) {
    Session().idleTimerEnable = on;
    Session().SaveUserData();
    Audio().SetLockScreenEnable(on);
}

}  // namespace

void RegisterDeviceFunctions(ScriptClass& global) {
    global.def("PlayVibrate", [] { Audio().PlayVibrate(); })
        .describe(
            "Does nothing that a player notices: it reads the vibration switch, and the device does not "
            "vibrate.");
    global.def<SetVibrateEnable>("SetVibrateEnable", "isOn")
        .describe("Sets the player's vibration switch and saves it in the settings file.");
    global.def("IsVibrateEnable", "-> isOn", [] { return Audio().IsVibrateEnable(); })
        .describe("The player's vibration switch; off at first start.");
    global.def<SetLockScreenEnable>("SetLockScreenEnable", "isOn")
        .describe(
            "Sets the player's switch for letting the screen lock while the game is idle, and saves it in the "
            "settings file; the game itself does nothing more with it.");
    global.def("IsLockScreenEnable", "-> isOn", [] { return Audio().IsLockScreenEnable(); })
        .describe("The player's screen-lock switch; off at first start.");
}

}  // namespace tavimor
