/*
 * Starts the session once in an empty folder and once with a filled settings store, then checks
 * the session, the settings file and the audio manager. The tests work through shared objects, so
 * the folder or the store has to be prepared before the first call of Session().
 */
#include "player/session.h"

#include "core/audio_manager.h"
#include "engine/system/files.h"
#include "engine/system/stored_settings.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

TEST(Session, ANewDeviceGetsAnAccountAndItsSettingsFile) {
    const TempDir home;
    engine::Files::shared().setWritableFolder(home.Path());
    EXPECT_EQ(Session().uuid.size(), 36u);
    EXPECT_EQ(Session().password, "******");
    // Above 2147483647, the largest signed 32-bit number, so the check after GetUserData would
    // notice a time clipped to that range.
    Session().lastLoginTime = 0x90000000;
    Session().SetNewcomerSchedule(4);

    const engine::StoredSettings saved(home.Path("settings.json"));
    EXPECT_EQ(saved.getInt("IsFirstInit"), 1);
    EXPECT_EQ(saved.getInt("Newcomer"), 4);
    EXPECT_TRUE(saved.getBool("BgMusicEnable"));
    // The fallback is true, so a missing key would fail here.
    EXPECT_FALSE(saved.getBool("VibrateEnalbe", true));
    // The switches are the same now as after the next start.
    const CGameAudioManager& audio = *CGameAudioManager::SharedManager();
    EXPECT_FALSE(audio.IsVibrateEnable());
    EXPECT_FALSE(audio.IsLockScreenEnable());
    EXPECT_TRUE(audio.IsBackgroundMusicEnable());
    Session().GetUserData();
    EXPECT_EQ(Session().lastLoginTime, 0x90000000);
}

TEST(Session, ALaterRunLoadsTheSettingsAndHandsOnTheSwitches) {
    engine::StoredSettings& store = engine::StoredSettings::shared();
    store.setInt("IsFirstInit", 1);
    store.setBool("SoundEffectEnable", false);
    store.setBool("IdleTimer", true);
    store.setString("DevieceToken", "token");

    EXPECT_EQ(Session().deviceToken, "token");
    // With IsFirstInit at 1 no new account is made, so a uuid missing from the store stays empty.
    EXPECT_EQ(Session().uuid, "");
    const CGameAudioManager& audio = *CGameAudioManager::SharedManager();
    EXPECT_TRUE(audio.IsBackgroundMusicEnable());
    EXPECT_FALSE(audio.IsEffectEnable());
    EXPECT_FALSE(audio.IsVibrateEnable());
    EXPECT_TRUE(audio.IsLockScreenEnable());
}

}  // namespace
}  // namespace tavimor::test
