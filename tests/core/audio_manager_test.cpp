/*
 * Fades are driven through the shared CGameAudioManager, and the result is read from the shared
 * SoundEngine as a track path and a volume. The fixture starts every test with the first track
 * playing, and ExpectAfter advances one frame of the given length before it checks. Both objects
 * are shared, so each step within a test builds on the state the previous one left.
 */
#include "core/audio_manager.h"

#include "engine/audio/sound_engine.h"
#include "support/engine/sounds.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

class AudioManager : public GameTest {
protected:
    // The constructor body runs after the members below are initialised, so the file for the first
    // track is already written.
    AudioManager() { audio.SetBackgroundMusic(first); }

    void ExpectAfter(float seconds, const std::string& track, float volume) {
        RunFrames(1, seconds);
        EXPECT_EQ(sound.backgroundMusic(), track);
        EXPECT_FLOAT_EQ(sound.backgroundMusicVolume(), volume);
    }

    CGameAudioManager& audio = *CGameAudioManager::SharedManager();
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    const std::string first = home.Write("first.wav", LongWav());
    const std::string second = home.Write("second.wav", LongWav());
};

TEST_F(AudioManager, FadesOneTrackOutAndTheNextIn) {
    audio.SetBackgroundMusic(second, 2);
    ExpectAfter(1, first, 0.5);
    // A repeated request for the same track does not restart the fade or take the new time of 100.
    // One second of the old fade-out is left, then 0.5 of the 2 seconds of fade-in gives 0.25.
    audio.SetBackgroundMusic(second, 100);
    ExpectAfter(1.5, second, 0.25);
    ExpectAfter(2, second, 1);

    audio.StopBackgroundMusic(2);
    ExpectAfter(1, second, 0.5);
    ExpectAfter(1, "", 0);
}

TEST_F(AudioManager, WithoutAFadeTimeTheTrackChangesInOneFrame) {
    audio.SetBackgroundMusic(second, 0);
    ExpectAfter(0, second, 1);
}

TEST_F(AudioManager, MusicSwitchedOffDuringAFadeStaysOff) {
    audio.SetBackgroundMusic(second, 2);
    ExpectAfter(1, first, 0.5);
    audio.SetBackgroundMusicEnable(false);
    // Switching off drops the half-done fade as well: the volume is back at 1, so the later
    // switch-on plays the requested track at full volume at once.
    ExpectAfter(1.5, "", 1);
    audio.SetBackgroundMusicEnable(true);
    ExpectAfter(0, second, 1);
}

TEST_F(AudioManager, PlaysEffectsByKeyWhileTheyAreOn) {
    // Both rows share the key "tap", and only the first names a file that the fixture has written.
    SetTable(Table::Audio, {{1, {{1, "tap"}, {2, first.c_str()}}}, {2, {{1, "tap"}, {2, "later.wav"}}}});
    audio.Init();
    audio.PlayEffectWithKey("tap");
    audio.PlayEffectWithKey("unknown");
    EXPECT_EQ(sound.playingEffectCount(), 1);

    audio.SetEffectEnable(false);
    audio.PlayEffectWithKey("tap");
    // The count falls from 1 to 0, so switching effects off also ends the one already playing.
    EXPECT_EQ(sound.playingEffectCount(), 0);
}

}  // namespace
}  // namespace tavimor::test
