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

// Fills from left to right. The script places it.
engine::Ref<engine::ProgressTimer> ShowDownloadProgress() {
    auto bar = engine::makeRef<engine::ProgressTimer>(engine::Sprite::createFromFile("s_icon_grow_update.png"));
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setAnchorPoint({0, 0});
    return bar;
}

}  // namespace

void RegisterDownloadFunctions(ScriptClass& gameState) {
    gameState.def<StartDownloader>("StartDownloader");
    gameState.def("StopDownloader", [] { CResDownloader::shared()->Stop(); });
    gameState.def("ResDownloadAgreed", [] { CResDownloader::shared()->ResDownloadAgreed(); }).skipSelfTest();
    gameState.def<ShowDownloadProgress>("ShowDownloadProgress", "-> bar");
    // Download screens ask for these counters; as no patch is ever fetched, none of them moves.
    gameState.def("GetDownloaderState", "-> state", [] { return 0; });
    gameState.def("GetDownloadResNum", "-> count", [] { return 0; });
    gameState.def("GetDownloadResTotalNum", "-> zero", [] { return 0; });
}

}  // namespace tavimor
