/*
 * Brings the game up in two stages that work on the same manager singletons. StartFrameLoop sets
 * up the scene and the states and puts the managers on the scheduler; InitSubsystems then
 * initialises them, apart from the state manager. The managers are therefore already scheduled
 * before their Init has run.
 */
#include "app/start_up.h"

#include "answers/answers.h"
#include "app/game_states.h"
#include "core/audio_manager.h"
#include "core/event_system.h"
#include "core/game_state.h"
#include "core/script_system.h"
#include "engine/lua/engine_types.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"
#include "net/network_manager.h"
#include "player/collect_data.h"
#include "player/session.h"
#include "script/library.h"
#include "ui/lua/action_bindings.h"
#include "ui/lua/widget_bindings.h"
#include "windows/window_manager.h"

namespace tavimor {
namespace {

// Each manager runs after those pushed before it, and before everything else.
template <class Manager>
void PushScheduler(Manager* manager, int& priority) {
    // The priority is passed by reference and raised after use, so the order of the calls is the
    // order of the updates. The lambda keeps a bare pointer, so the manager must outlive its
    // entry.
    engine::Director::shared().scheduler().scheduleUpdate(priority++, [manager](float dt) { manager->update(dt); });
}

void InitScriptHost() {
    CScriptSystem::SharedManager()->Init();
    engine::openEngineTypes();
    OpenActionBindings();
    ToLua_UI_Open();
}

}  // namespace

void StartFrameLoop(std::function<void(float dt)> bootStep) {
    const auto scene = engine::makeRef<engine::Scene>();
    engine::Director::shared().runScene(scene);
    CUIWindowManager::SharedManager()->CreateUIRootLayer(scene);
    RegisterGameStates();
    CGameStateManager::SharedManager()->SetWindowRelease([] { CUIWindowManager::SharedManager()->ReleaseAllUIRes(); });

    int priority = -1024;
    PushScheduler(CNetworkManager::SharedManager(), priority);
    // The priority is not raised here: the network manager has -1024, while the boot step and the
    // state manager share -1023. The step goes first only because it is added first. Windows,
    // events and audio follow at -1022, -1021 and -1020.
    if (bootStep) engine::Director::shared().scheduler().scheduleUpdate(priority, std::move(bootStep));
    PushScheduler(CGameStateManager::SharedManager(), priority);
    PushScheduler(CUIWindowManager::SharedManager(), priority);
    PushScheduler(CGameEventSystem::SharedManager(), priority);
    PushScheduler(CGameAudioManager::SharedManager(), priority);
}

void InitSubsystems() {
    // A function and not an address, so the session is asked whenever the network manager calls
    // it.
    CNetworkManager::SharedManager()->Init([] { return Session().GetServerAddress(); });
    RegisterAnswers();
    CGameEventSystem::SharedManager()->Init();
    InitScriptHost();
    CUIWindowManager::SharedManager()->Init(GameScriptRegister::ScriptRegister);
    CGameAudioManager::SharedManager()->Init();
    Player<CollectData>().ReadCollectDataOpenGameToFile();
}

}  // namespace tavimor
