#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "net/socket.h"
#include "protocol/message.h"

namespace tavimor {

// What the session keeps in the engine's stored settings. Changing a value does not save it.
struct UserSettings {
    int32_t newcomerSchedule = 0;  // The tutorial step.
    bool bgMusicEnable = true;
    bool soundEffectEnable = true;
    bool vibrateEnable = false;
    bool idleTimerEnable = false;
    bool gameBeginMovie = false;  // The opening movie has been shown.
    bool newToRefine = false;     // Refining has just been unlocked.
    int32_t perfectChipPrefered = 0;
    int32_t perfectChipExchangeAdjustment = 0;
    int32_t foodFullNoticeTimes = 0;
    uint32_t lastLoginTime = 0;  // By the server's clock.
    std::string deviceToken;     // The push token that the server was told last.
};

// The local session: where the server is, who plays, and the player's settings. Unlike the player model, it is not
// reset by a login. Lives as long as the process; main thread only.
class CUserData : public UserSettings {
public:
    // The first call loads the stored settings, or creates them on a new device.
    static CUserData* sharedUserData();
    // Drops the session, so that the next use makes it anew from the stored settings, as tests need between them.
    static void forgetShared();

    void CreateNewUserData();
    // Loads the settings and hands the switches to the audio manager.
    void GetUserData();
    void SaveUserData() const;
    // This one saves.
    void SetNewcomerSchedule(int32_t step);

    // Takes the uuid, or makes one up, and goes back to the built-in password.
    void InitAccountInfo(std::optional<std::string> accountUuid = std::nullopt);
    void ForgetSession() { key = uoid = kNoId; }

    ServerAddress GetServerAddress() const;
    // Seconds since 1970 by the server's clock.
    int64_t GetSyncTime() const;

    std::string ipStr;
    std::string port;
    std::string uin;

    std::string uuid;
    std::string password;
    std::string userName;
    int32_t vocation = 1;

    // Given by the server, and sent back with nearly every request.
    uint32_t key = kNoId;
    uint32_t uoid = kNoId;
    int32_t serverTimeDiff = 0;

    // Kept for the scripts.
    bool online = true;
    bool offLineCombat = false;
    int32_t maxNewcomerSchedule = 0;

private:
    CUserData();
    // Music, sound, vibration and the screen lock go to the audio manager as stored.
    void HandSwitchesToAudio() const;
};

inline CUserData& Session() { return *CUserData::sharedUserData(); }

}  // namespace tavimor
