#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

// The player's switches for vibration and the screen lock.
namespace tavimor {
namespace {

CGameAudioManager& Audio() { return *CGameAudioManager::SharedManager(); }

// The session first: made on first use, it hands its stored switches to the audio manager.
void SetVibrateEnable(bool on) {
    Session().vibrateEnable = on;
    Session().SaveUserData();
    Audio().SetVibrateEnable(on);
}

void SetLockScreenEnable(bool on) {
    Session().idleTimerEnable = on;
    Session().SaveUserData();
    Audio().SetLockScreenEnable(on);
}

}  // namespace

void RegisterDeviceFunctions(ScriptClass& global) {
    global.def("PlayVibrate", [] { Audio().PlayVibrate(); });
    global.def<SetVibrateEnable>("SetVibrateEnable", "isOn");
    global.def("IsVibrateEnable", "-> isOn", [] { return Audio().IsVibrateEnable(); });
    global.def<SetLockScreenEnable>("SetLockScreenEnable", "isOn");
    global.def("IsLockScreenEnable", "-> isOn", [] { return Audio().IsLockScreenEnable(); });
}

}  // namespace tavimor
