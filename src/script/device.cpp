#include "core/audio_manager.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

// The player's switches for vibration and the screen lock.
namespace tavimor {
namespace {

CGameAudioManager& Audio() { return *CGameAudioManager::SharedManager(); }

void SetVibrateEnable(bool on) {
    Audio().SetVibrateEnable(on);
    Session().vibrateEnable = on;
    Session().SaveUserData();
}

void SetLockScreenEnable(bool on) {
    Audio().SetLockScreenEnable(on);
    Session().idleTimerEnable = on;
    Session().SaveUserData();
}

}  // namespace

void RegisterDeviceFunctions(ScriptClass& global) {
    global.def("PlayVibrate", [] { Audio().PlayVibrate(); });
    global.def<SetVibrateEnable>("SetVibrateEnable");
    global.def("IsVibrateEnable", [] { return Audio().IsVibrateEnable(); });
    global.def<SetLockScreenEnable>("SetLockScreenEnable");
    global.def("IsLockScreenEnable", [] { return Audio().IsLockScreenEnable(); });
}

}  // namespace tavimor
