#include "app/boot.h"

#include <utility>

#include "app/start_up.h"
#include "core/device_config.h"
#include "core/events.h"
#include "core/game_tables.h"
#include "crypto/key_set.h"
#include "engine/render/sprite.h"
#include "resources/file_reader.h"
#include "resources/res_path_manager.h"
#include "windows/window_manager.h"

namespace tavimor {
namespace {

constexpr int kLogoTag = 199999;

engine::Layer& RootLayer() { return *CUIWindowManager::SharedManager()->GetUIRootLayer(); }

// The first server list arrives later than this, so the update server is only known when the check is started.
void InitGameConfig() {
    const KeySet* keys = InstalledKeys();
    CCResPathManager::sharedManager()->SetResMode(kMainPackageName, keys ? keys->packageKeyNumber : 0,
                                                  kPatchPackageName);
}

void InitGameRes() {
    CCResPathManager::sharedManager()->Init();
    CGameTableManager::SharedManager()->Init();
    InitSubsystems();
    RootLayer().removeChildByTag(kLogoTag, true);
    RaiseEvent(GED_APPLICATION_INITED);
}

}  // namespace

void Boot::CreateGameLogo() {
    engine::Sprite* logo =
        engine::Sprite::createFromFile(CGameDeviceConfig::IsRatio16X9() ? "Default-568h@2x.png" : "logo.jpg");
    if (!logo) return;
    logo->setAnchorPoint({0, 0});
    RootLayer().addChild(logo, 0, kLogoTag);
    logoUndrawn_ = true;
}

void Boot::Step() {
    if (!std::exchange(configured_, true)) InitGameConfig();
    if (std::exchange(logoUndrawn_, false)) return;
    if (!std::exchange(gameInited_, true)) InitGameRes();
}

}  // namespace tavimor
