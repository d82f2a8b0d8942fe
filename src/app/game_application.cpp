#include "app/game_application.h"

#include "app/boot.h"
#include "app/start_up.h"
#include "core/audio_manager.h"
#include "core/device_config.h"
#include "core/game_state.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/director.h"
#include "engine/text/text_image.h"
#include "resources/file_reader.h"

namespace tavimor {

// The engine reads by the game's read path from here on, so that a missing logo is reported like any missing file. The
// resource mode is set only in the first frame; until then, files come from the app's assets.
bool CGameApplication::didFinishLaunching() {
    InstallResourceHooks();
    engine::Director::shared().setAnimationInterval(1.0 / CGameDeviceConfig::GetFPS());
    engine::prepareText();
    StartFrameLoop([](float dt) { LaunchBoot().Step(dt); });
    LaunchBoot().CreateGameLogo();
    return true;
}

Boot& LaunchBoot() {
    static Boot boot;
    return boot;
}

void CGameApplication::didEnterBackground() {
    engine::Director::shared().stopAnimation();
    engine::SoundEngine::shared().pauseBackgroundMusic();
    engine::SoundEngine::shared().pauseAllEffects();
}

void CGameApplication::willEnterForeground() {
    const CGameAudioManager& audio = *CGameAudioManager::SharedManager();
    if (audio.IsBackgroundMusicEnable()) engine::SoundEngine::shared().resumeBackgroundMusic();
    if (audio.IsEffectEnable()) engine::SoundEngine::shared().resumeAllEffects();
    engine::Director::shared().startAnimation();
    CGameStateManager::SharedManager()->AppEnterForeground();
}

}  // namespace tavimor
