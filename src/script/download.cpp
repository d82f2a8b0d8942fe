#include "engine/lua/object_class.h"
#include "engine/lua/script_class.h"
#include "engine/render/progress_timer.h"
#include "platform/server_info.h"
#include "resources/res_downloader.h"

namespace tavimor {
namespace {

void StartDownloader() {
    CResDownloader::shared()->Init(ServerList().GetGameUrlByKey("UpdateResServer"));
    CResDownloader::shared()->Start();
}

// Fills from left to right. The script places it; like every object made for a script, it lives to the end of the
// frame unless the script gives it a parent.
engine::ProgressTimer* ShowDownloadProgress() {
    auto* bar = engine::create<engine::ProgressTimer>(engine::Sprite::createFromFile("s_icon_grow_update.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0, 0});
    return bar;
}

}  // namespace

void RegisterDownloadFunctions(ScriptClass& gameState) {
    gameState.def<StartDownloader>("StartDownloader")
        .describe(
            "Starts the patch check, unless it runs: in the download state it asks the update server "
            "(UpdateResServer of the server list) for its patch version. It raises no event.");
    gameState.def("StopDownloader", [] { CResDownloader::shared()->Stop(); })
        .describe("Stops the patch check and forgets its request.");
    gameState.def("ResDownloadAgreed", [] { CResDownloader::shared()->ResDownloadAgreed(); })
        .describe(
            "Says that the player agrees to fetch the newer patch that the check found; this build fetches "
            "none. Also called with a dot.")
        .skipSelfTest();
    gameState.def<ShowDownloadProgress>("ShowDownloadProgress", "-> bar")
        .describe(
            "A new progress bar of s_icon_grow_update.png, filling from the left as setPercentage says, "
            "anchored at its bottom left, for the script to place; freed at the frame's end unless the script "
            "gives it a parent.");
    // Download screens ask for these counters; as no patch is ever fetched, none of them moves.
    gameState.def("GetDownloaderState", "-> state", [] { return 0; }).describe("Always 0.");
    gameState.def("GetDownloadResNum", "-> count", [] { return 0; }).describe("Always 0: no patch is fetched.");
    gameState.def("GetDownloadResTotalNum", "-> zero", [] { return 0; }).describe("Always 0.");
}

}  // namespace tavimor
