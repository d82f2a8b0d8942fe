/*
 * Builds the one local session on first use and moves its settings between memory and the engine's
 * store. A stored marker decides whether the constructor loads the settings or creates them, and
 * both ways end by handing the switches to the audio manager. The uuid, password and server
 * address are not among the stored values, so loading leaves them alone.
 */
#include "player/session.h"

#include <utility>

#include "base/clock.h"
#include "base/deployment.h"
#include "base/value_cast.h"
#include "core/audio_manager.h"
#include "engine/system/stored_settings.h"
#include "player/account_uuid.h"

namespace tavimor {
namespace {

using engine::StoredSettings;

constexpr const char* kCreatedKey = "IsFirstInit";
constexpr const char* kDeviceTokenKey = "DevieceToken";

// The keys are on players' devices, misspellings and all.
void ForEachNumber(auto& settings, auto visit) {
    // Loading and saving both walk this list, so a setting added here is covered in both
    // directions. A changed key would lose the value already stored under the old one.
    visit("Newcomer", settings.newcomerSchedule);
    visit("BgMusicEnable", settings.bgMusicEnable);
    visit("SoundEffectEnable", settings.soundEffectEnable);
    visit("VibrateEnalbe", settings.vibrateEnable);
    visit("PerfectChipPrefered", settings.perfectChipPrefered);
    visit("PerfectChipExchangeAdjustment", settings.perfectChipExchangeAdjustment);
    visit("IdleTimer", settings.idleTimerEnable);
    visit("GameBeginMovie", settings.gameBeginMovie);
    visit("LastLoginTime", settings.lastLoginTime);
    visit("FoodFullTime", settings.foodFullNoticeTimes);
    visit("NewToRefine", settings.newToRefine);
}

UserSettings LoadSettings(const StoredSettings& store) {
    UserSettings settings;
    ForEachNumber(settings, [&]<class Number>(const char* key, Number& value) {
        // The member's initial value serves as the fallback for a key that is not stored. Numbers
        // pass through int32_t both ways, which keeps the bits of lastLoginTime: 3000000000 is
        // stored as -1294967296 and comes back as 3000000000.
        value = static_cast<Number>(store.getInt(key, static_cast<int32_t>(value)));
    });
    settings.deviceToken = store.getString(kDeviceTokenKey);
    return settings;
}

}  // namespace

namespace {

// Returns the pointer itself by reference, so that sharedUserData can fill it and forgetShared can
// clear it.
CUserData*& sharedSession() {
    static CUserData* session = nullptr;
    return session;
}

}  // namespace

CUserData* CUserData::sharedUserData() {
    CUserData*& session = sharedSession();
    if (!session) session = new CUserData;
    return session;
}

// References obtained from Session() dangle after this. With no session it deletes null, which
// does nothing.
void CUserData::forgetShared() { delete std::exchange(sharedSession(), nullptr); }

CUserData::CUserData() {
    if (StoredSettings::shared().getInt(kCreatedKey) == 1)
        GetUserData();
    else
        CreateNewUserData();
}

// Saves the values the object holds now. On a fresh object those are the defaults, but a later
// call does not bring the defaults back.
void CUserData::CreateNewUserData() {
    StoredSettings::shared().setInt(kCreatedKey, 1);
    InitAccountInfo();
    SaveUserData();
    // Otherwise a new device would vibrate until the next start, when the stored "off" takes over.
    HandSwitchesToAudio();
}

void CUserData::GetUserData() {
    static_cast<UserSettings&>(*this) = LoadSettings(StoredSettings::shared());
    HandSwitchesToAudio();
}

void CUserData::HandSwitchesToAudio() const {
    CGameAudioManager& audio = *CGameAudioManager::SharedManager();
    audio.SetBackgroundMusicEnable(bgMusicEnable);
    audio.SetEffectEnable(soundEffectEnable);
    audio.SetVibrateEnable(vibrateEnable);
    audio.SetLockScreenEnable(idleTimerEnable);
}

void CUserData::SaveUserData() const {
    StoredSettings& store = StoredSettings::shared();
    ForEachNumber(*this, [&](const char* name, auto value) { store.setInt(name, static_cast<int32_t>(value)); });
    store.setString(kDeviceTokenKey, deviceToken);
    store.flush();
}

void CUserData::SetNewcomerSchedule(int32_t step) {
    newcomerSchedule = step;
    SaveUserData();
}

void CUserData::InitAccountInfo(std::optional<std::string> accountUuid) {
    // Only a missing value leads to a new uuid; an empty string is taken as it is.
    uuid = accountUuid ? *accountUuid : NewUuidText();
    password = Deployment::Shared().accountPassword;
}

ServerAddress CUserData::GetServerAddress() const { return {ipStr, static_cast<uint16_t>(CValueCast::strToInt(port))}; }

// The difference is added to the local clock, so a server 30 seconds ahead has a serverTimeDiff of
// 30.
int64_t CUserData::GetSyncTime() const { return WallSeconds() + serverTimeDiff; }

}  // namespace tavimor
