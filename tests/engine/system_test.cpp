/*
 * Checks asset archives, stored settings, message boxes and sound playback with files made in
 * temporary folders. Files, message boxes and the sound engine are shared objects that outlast a
 * test, so the tests take the box history, detach their observer and end the engine. Damaged input
 * is expected to give an empty result, false or a default.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_engine.h"
#include "engine/system/files.h"
#include "engine/system/message_box.h"
#include "engine/system/stored_settings.h"
#include "support/engine/sounds.h"
#include "support/engine/zip_files.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace tavimor::engine {
namespace {

TEST(Files, ReadsAssetsAndRefusesDamagedOnes) {
    test::TempDir folder;
    test::LogCapture log;
    test::WriteZip(folder.Path("app.zip"), {{"assets/a.txt", "content"}});
    Files::shared().setArchivePath(folder.Path("app.zip"));
    EXPECT_EQ(Files::shared().read("a.txt"), ToBytes("content"));
    // The name was looked up under assets/, and its case matters.
    EXPECT_FALSE(Files::shared().read("A.txt"));

    std::string damaged = folder.Read("app.zip");
    // The entry's text must stand uncompressed in the archive for find to hit it. The length stays
    // the same, so only the checksum gives the change away.
    damaged[damaged.find("content")] = 'C';
    EXPECT_FALSE(ZipArchive(folder.Write("damaged.zip", damaged)).read("assets/a.txt"));
}

TEST(Files, ExtractsAWholeEntryOrLeavesTheOldFile) {
    test::TempDir folder;
    test::LogCapture log;
    // The damage below sits in the last ten bytes, behind 100,000 good ones, so a copy written
    // straight over the old file would have ruined it before the checksum failed.
    const std::string content = std::string(100'000, 'x') + "last piece";
    const std::string copy = folder.Write("home/copy", "old");
    const ZipArchive sound(test::WriteZip(folder.Path("app.zip"), {{"big", content}}));
    std::string damaged = folder.Read("app.zip");
    damaged[damaged.find("last piece")] = 'L';

    EXPECT_FALSE(ZipArchive(folder.Write("damaged.zip", damaged)).extract("big", copy));
    EXPECT_FALSE(sound.extract("missing", copy));
    EXPECT_EQ(folder.Read("home/copy"), "old");
    EXPECT_TRUE(sound.extract("big", copy));
    EXPECT_TRUE(folder.Read("home/copy") == content);
}

TEST(StoredSettings, KeepsWhatWasFlushed) {
    test::TempDir folder;
    StoredSettings settings(folder.Path("settings"));
    settings.setInt("int", -2147483647);
    settings.setBool("off", false);
    // The first two bytes are not valid UTF-8, and the quote and line break need escaping in a
    // text file; all four must come back unchanged.
    settings.setString("gbk", "\xd6\xd0\"\n");
    settings.flush();
    settings.setInt("late", 1);

    const StoredSettings restarted(folder.Path("settings"));
    EXPECT_EQ(restarted.getDouble("int"), -2147483647.0);
    EXPECT_FALSE(restarted.getBool("off", true));
    EXPECT_EQ(restarted.getString("gbk"), "\xd6\xd0\"\n");
    // Set after the flush, so the file does not have it and the default is returned.
    EXPECT_EQ(restarted.getInt("late", 9), 9);

    test::LogCapture log;
    // Brackets opened 5000 deep and never closed are read as no settings at all, without failing
    // on the nesting.
    EXPECT_EQ(StoredSettings(folder.Write("damaged", std::string(5000, '['))).getInt("int", 4), 4);
}

// The position of a Lua error is not shown, so it keeps no box apart.
TEST(MessageBoxes, EqualBoxesMergeOnScreenButNotInTheHistory) {
    test::LogCapture log;
    const std::pair<const char*, const char*> kBoxes[] = {{"one", "a:1:"}, {"two", ""}, {"one", "a:2:"}};
    for (const auto& [text, position] : kBoxes) showMessageBox(text, "Title", position);
    MessageBoxes& boxes = MessageBoxes::shared();
    EXPECT_EQ(boxes.takeHistory().size(), 3u);
    // This takes away both boxes saying "one". Unmerged, the second would still be waiting behind
    // "two", and the front would not be null after two dismissals.
    boxes.dismissFront();
    EXPECT_EQ(boxes.front()->text, "two");
    boxes.dismissFront();
    EXPECT_EQ(boxes.front(), nullptr);
}

TEST(MessageBoxes, AnObserverSeesEveryBoxAndTheHistoryStillHasThem) {
    test::LogCapture log;
    MessageBoxes& boxes = MessageBoxes::shared();
    std::vector<MessageBox> seen;
    boxes.setObserver([&](const MessageBox& box) { seen.push_back(box); });
    for (const char* text : {"one", "one"}) showMessageBox(text, "Title");
    // The observer writes into the local seen, so it must be detached before the test ends.
    boxes.setObserver(nullptr);
    const std::vector<MessageBox> shown(2, {"Title", "one"});
    EXPECT_EQ(seen, shown);
    EXPECT_EQ(boxes.takeHistory(), shown);
}

TEST(SoundEngine, PlaysPausesAndSurvivesBadFiles) {
    test::TempDir folder;
    test::LogCapture log;
    const std::string sound = folder.Write("a.wav", test::LongWav());
    SoundEngine& engine = SoundEngine::shared();
    const auto playing = [&] { return std::pair(engine.isBackgroundMusicPlaying(), engine.playingEffectCount()); };

    engine.playBackgroundMusic(sound, true);
    engine.playEffect(sound);
    engine.playEffect(sound);
    EXPECT_EQ(playing(), std::pair(true, 2));
    engine.pauseBackgroundMusic();
    engine.pauseAllEffects();
    // Paused sounds do not count as playing, but they are kept: resuming brings back both effects.
    EXPECT_EQ(playing(), std::pair(false, 0));
    engine.resumeBackgroundMusic();
    engine.resumeAllEffects();
    EXPECT_EQ(playing(), std::pair(true, 2));

    engine.stopAllEffects();
    // The music is still running here; a file that cannot be decoded stops it and puts nothing in
    // its place.
    engine.playBackgroundMusic(folder.Write("noise.wav", "not a sound file at all"), true);
    engine.playEffect(folder.Write("empty.wav", ""));
    EXPECT_EQ(playing(), std::pair(false, 0));

    // A pause with nothing playing must not carry over to the music started next.
    engine.pauseBackgroundMusic();
    engine.playBackgroundMusic(sound, false);
    EXPECT_TRUE(engine.isBackgroundMusicPlaying());
    engine.end();
}

}  // namespace
}  // namespace tavimor::engine
