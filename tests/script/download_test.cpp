/*
 * Steps the shared downloader through Lua state calls and frames, against a local site that serves
 * a version text, and checks the state it has reached after each stage.
 */
#include "resources/res_downloader.h"
#include "support/engine/transfers.h"
#include "support/engine/web_site.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using DownloadScreen = GameTest;

TEST_F(DownloadScreen, TheCheckAdvancesOnlyInTheDownloadState) {
    WebSite site;
    site.Put("/update/version.txt", {"1"});
    CResDownloader& downloader = *CResDownloader::shared();
    downloader.Init(site.Url("/update"));
    RunChunk("GameState:StartDownloader()");
    // Frames alone must leave the check stopped here, since the game has not been switched to its
    // download state yet.
    RunFrames(2);
    EXPECT_EQ(downloader.GetResDownloadState(), ResDownloadState::Stopped);

    RunChunk("GameState:StateChangeToDownload()");
    RunFrames();
    // The fetch needs frames on both sides: some to get it going, and more to take up its result.
    FinishTransfers();
    RunFrames();
    RunChunk("GameState.ResDownloadAgreed() assert(GameState:GetDownloaderState() == 0)");
    RunFrames();
    EXPECT_EQ(downloader.GetResDownloadState(), ResDownloadState::PatchRequest);
    RunChunk("GameState:StopDownloader() bar = GameState:ShowDownloadProgress() bar:setPercentage(50)");
    EXPECT_EQ(downloader.GetResDownloadState(), ResDownloadState::Stopped);
    // The bar is the script's to use: it takes a percentage and stands anchored at its bottom left.
    EXPECT_EQ(Call("bar:getPercentage(), bar:getAnchorPoint()"), "50 0 0");
}

}  // namespace
}  // namespace tavimor::test
