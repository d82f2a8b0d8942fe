/*
 * Checks the first frames after launch and the order of work within a frame. The start-up tests
 * pack a small archive, point the shared file and director objects at it, and step the director by
 * hand, so what happens in each frame can be seen apart. They cover a logo that is shown, one that
 * is missing and one that a channel keeps up longer. The last test uses a running game and puts
 * probes between the managers to record who has already worked.
 */
#include "app/start_up.h"

#include "app/boot.h"
#include "app/game_application.h"
#include "core/audio_manager.h"
#include "core/event_system.h"
#include "engine/audio/sound_engine.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "engine/system/files.h"
#include "net/network_manager.h"
#include "player/play_clock.h"
#include "player/user_data.h"
#include "support/engine/canvas.h"
#include "support/engine/sounds.h"
#include "support/engine/zip_files.h"
#include "support/game/online_test.h"
#include "windows/window_manager.h"

namespace tavimor::test {
namespace {

using engine::Director;

// Both steps pass no time, so it is the frame count that moves start-up on. The card table shows
// whether the heavy work has been done.
TEST(StartUp, TheFirstFrameShowsTheLogoAndTheSecondDoesTheHeavyWork) {
    constexpr engine::Color3 kRed{255, 0, 0};
    const TempDir home;
    engine::Files::shared().setWritableFolder(home.Path());
    engine::Files::shared().setArchivePath(
        WriteZip(home.Path("app.zip"), {{"assets/Default-568h@2x.png", PngOf({"R"}, 10)}}));
    Canvas canvas(90, 160);
    Director::shared().setWinSize({90, 160});
    CGameApplication().didFinishLaunching();

    Director::shared().step(0);
    canvas.DrawRunningScene();
    EXPECT_EQ(canvas.At(0, 0), kRed);
    EXPECT_FALSE(IsLoaded(Table::Cards));

    Director::shared().step(0);
    canvas.DrawRunningScene();
    EXPECT_EQ(canvas.Count(kRed), 0);
    EXPECT_TRUE(IsLoaded(Table::Cards));
}

struct MissingLogo {
    engine::Size window;
    bool notify;
    // Other boxes may follow the one about the logo, so an empty text rules out that kind alone.
    std::string box;  // the first one, as "title: text"; empty for none about the logo
};

class StartUpWithoutALogo : public testing::TestWithParam<MissingLogo> {};

// The logo is read before the resource mode is set, from the app's assets, and start-up goes on without it.
TEST_P(StartUpWithoutALogo, TheFirstBoxNamesTheFileForTheScreenShape) {
    const auto& [window, notify, box] = GetParam();
    const TempDir home;
    engine::Files::shared().setWritableFolder(home.Path());
    engine::Files::shared().setArchivePath(WriteZip(home.Path("app.zip"), {{"assets/other.png", PngOf({"R"}, 10)}}));
    engine::Files::shared().setPopupNotify(notify);
    Director::shared().setWinSize(window);
    CGameApplication().didFinishLaunching();
    // With no logo to show, this single frame already loads the tables, where the test above needs
    // a second one.
    Director::shared().step(0);

    const std::vector<std::string> boxes = GameTest::TakeBoxes();
    if (box.empty()) {
        EXPECT_THAT(boxes, testing::Each(testing::Not(testing::StartsWith("Notification"))));
    } else {
        ASSERT_THAT(boxes, testing::Not(testing::IsEmpty()));
        EXPECT_EQ(boxes.front(), box);
    }
    EXPECT_TRUE(IsLoaded(Table::Cards));
}

// The file depends on width over height: 647 by 1151 is about 0.562 and gets the tall image, 648
// by 1136 is about 0.570 and gets the other. The third case repeats the second with notifications
// off.
INSTANTIATE_TEST_SUITE_P(
    StartUp, StartUpWithoutALogo,
    testing::Values(MissingLogo{{647, 1151}, true, "Notification: Get data from file(Default-568h@2x.png) failed!"},
                    MissingLogo{{648, 1136}, true, "Notification: Get data from file(logo.jpg) failed!"},
                    MissingLogo{{648, 1136}, false, ""}));

TEST(StartUp, AChannelLogoStaysForASecondAndAnnouncesTheGameAgain) {
    const TempDir home;
    engine::Files::shared().setWritableFolder(home.Path());
    engine::Files::shared().setArchivePath(WriteZip(home.Path("app.zip"), {{"assets/logo.jpg", PngOf({"R"}, 10)}}));
    const Canvas canvas(90, 160);
    Boot boot(true);
    StartFrameLoop([&](float dt) { boot.Step(dt); });
    Director::shared().step(0);
    // The handler has no captures, so it can reach the counter only because it is static. It is
    // registered after the first step, so an announcement made during that step is not counted.
    static int announcements = 0;
    CGameEventSystem::SharedManager()->CommandHandleRegister(
        "GED_APPLICATION_INITED", [](const sCommand&, int) { ++announcements; }, 0);

    // At 0.5 and 1.0 seconds the logo is still up. The step to 1.5 removes it and announces the
    // game, and the later steps show that this happens once.
    for (const bool stillUp : {true, true, false, false, false, false}) {
        Director::shared().step(0.5f);
        EXPECT_EQ(CUIWindowManager::SharedManager()->GetUIRootLayer()->getChildByTag(199998) != nullptr, stillUp);
        EXPECT_EQ(announcements, stillUp ? 0 : 1);
    }
}

using FrameLoop = OnlineTest;

TEST_F(FrameLoop, RunsNetworkStatesWindowsEventsAndAudioInThisOrder) {
    // Each manager gets something to do in one long frame: a time-out, a tick, a touch level, an event and a fade.
    static bool delivered = false;
    RunChunk("GameState:StateChangeToRun()");
    // The request is taken from the server but left unanswered, so the 20-second frame below runs
    // into its time-out.
    RequestServerTime();
    server.TakeRequestIds();
    // No window asks for this level, so the window manager puts it back to 0 when it runs.
    Director::shared().touches().SetExclusiveLevel(7);
    CGameEventSystem::SharedManager()->CommandHandleRegister(
        "GED_EXIT_CLIENT", [](const sCommand&, int) { delivered = true; }, 0);
    CGameEventSystem::SharedManager()->PushCommand(GED_EXIT_CLIENT);
    CGameAudioManager::SharedManager()->SetBackgroundMusic(home.Write("music.wav", LongWav()));
    CGameAudioManager::SharedManager()->StopBackgroundMusic(100);

    // A probe runs right after the manager whose priority it shares.
    std::vector<std::string> seen;
    // Lower priorities run first. The probe at -1025 precedes the managers and must see nothing
    // done; each later one must see one more letter.
    for (int priority = -1025; priority <= -1020; ++priority) {
        Director::shared().scheduler().scheduleUpdate(priority, [&](float) {
            // Each probe adds its own entry, so exactly one frame has to run for the six expected
            // texts.
            std::string& done = seen.emplace_back();
            if (!CNetworkManager::SharedManager()->IsConnectState()) done += 'N';
            if (GetUserInfo().onlineSeconds > 0) done += 'S';
            if (Director::shared().touches().GetExclusiveLevel() == 0) done += 'W';
            if (delivered) done += 'E';
            if (engine::SoundEngine::shared().backgroundMusicVolume() < 1) done += 'A';
        });
    }
    RunFrames(1, 20);
    EXPECT_THAT(seen, testing::ElementsAre("", "N", "NS", "NSW", "NSWE", "NSWEA"));
}

}  // namespace
}  // namespace tavimor::test
