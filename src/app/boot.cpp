/*
 * Brings the game up in steps, so that a logo can be on screen before the slow loading starts.
 * CreateGameLogo comes first; Step then configures the resources on its first call and loads them
 * on that call or the next. InitGameRes ends by raising the start-up event, and an optional second
 * logo is timed by the later steps.
 */
#include "app/boot.h"

#include <lzo/lzoconf.h>

#include <utility>

#include "app/start_up.h"
#include "core/device_config.h"
#include "core/events.h"
#include "core/game_tables.h"
#include "crypto/key_set.h"
#include "engine/render/sprite.h"
#include "engine/system/message_box.h"
#include "platform/server_info.h"
#include "resources/file_reader.h"
#include "resources/res_downloader.h"
#include "resources/res_path_manager.h"
#include "windows/window_manager.h"

namespace tavimor {
namespace {

// The two logos hang on the same layer and are removed by tag, so their tags have to differ.
constexpr int kLogoTag = 199999;
constexpr int kChannelLogoTag = 199998;
constexpr float kChannelLogoSeconds = 1;

engine::Layer& RootLayer() { return *CUIWindowManager::SharedManager()->GetUIRootLayer(); }

// The server list seldom holds the update server this early; starting the check hands it over again.
void InitGameConfig() {
    const KeySet* keys = InstalledKeys();
    CCResPathManager::sharedManager()->SetResMode(kMainPackageName, keys ? keys->packageKeyNumber : 0,
                                                  kPatchPackageName);
    CResDownloader::shared()->Init(ServerList().GetGameUrlByKey("UpdateResServer"));
}

bool ShowLogo(std::string_view file, int tag) {
    engine::Sprite* logo = engine::Sprite::createFromFile(file);
    if (!logo) return false;
    logo->setAnchorPoint({0, 0});
    RootLayer().addChild(logo, 0, tag);
    return true;
}

}  // namespace

void Boot::CreateGameLogo() {
    // Stays false if the logo's file can't be loaded, and Step then doesn't hold the loading back
    // for it.
    logoUndrawn_ = ShowLogo(CGameDeviceConfig::IsRatio16X9() ? kLogo16X9File : kLogoFile, kLogoTag);
}

void Boot::Step(float dt) {
    UpdateChannelLogo(dt);
    if (!std::exchange(configured_, true)) InitGameConfig();
    // With a logo waiting, the first step ends here and the loading falls to the second, leaving
    // time for a frame between them.
    if (std::exchange(logoUndrawn_, false)) return;
    if (!std::exchange(gameInited_, true)) InitGameRes();
}

void Boot::InitGameRes() {
    CCResPathManager::sharedManager()->Init();
    CGameTableManager::SharedManager()->Init();
    InitSubsystems();
    if (lzo_init() != LZO_E_OK) engine::showMessageBox("Lzo_init Error!!!", "Error");
    RootLayer().removeChildByTag(kLogoTag, true);
    // Setting the time to 0 starts the clock; without a second logo it stays unset and
    // UpdateChannelLogo does nothing.
    if (haveChannelLogo_ && ShowLogo(kLogoFile, kChannelLogoTag)) channelShowTime_ = 0;
    RaiseEvent<GED_APPLICATION_INITED>();
}

// Scripts learn that the logo has gone by hearing the start-up event a second time.
void Boot::UpdateChannelLogo(float dt) {
    if (!channelShowTime_) return;
    *channelShowTime_ += dt;
    // The logo goes once the sum exceeds one second: with steps of 0.4 it stays at 0.8 and goes at
    // 1.2.
    if (*channelShowTime_ <= kChannelLogoSeconds) return;
    channelShowTime_.reset();
    RootLayer().removeChildByTag(kChannelLogoTag, true);
    RaiseEvent<GED_APPLICATION_INITED>();
}

}  // namespace tavimor
