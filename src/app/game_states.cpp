/*
 * Each state turns the state manager's calls into calls on the module that does the work, and
 * holds no data of its own. What a state leaves out of its Update stands still while it is
 * current: the login timer runs only in login, the play clock only in run, and combat only in
 * combat. StartFrameLoop registers the states before it schedules the state manager's update.
 */
#include "app/game_states.h"

#include "combat/dispatcher.h"
#include "core/game_state.h"
#include "core/script_system.h"
#include "player/login.h"
#include "player/play_clock.h"
#include "player/session.h"
#include "resources/res_downloader.h"

namespace tavimor {
namespace {

// Scripts start and stop the patch check; it advances only while this state is current.
class CGameStateDownload final : public CGameStateBase {
    GameStateType GetType() const override { return GameStateType::Download; }
    void Update(float) override { CResDownloader::shared()->Update(); }
};

class CGameStateLogin final : public CGameStateBase {
    GameStateType GetType() const override { return GameStateType::Login; }
    void Update(float dt) override { Player<LoginTimer>().Update(dt); }

    // Becoming active drops the previous player's data and session, so a return to login starts
    // afresh.
    void OnActive() override {
        CPlayerData::SharedData()->ResetData();
        Session().ForgetSession();
    }
};

class CGameStateRun final : public CGameStateBase {
    GameStateType GetType() const override { return GameStateType::Run; }
    void Update(float dt) override { Player<PlayClock>().Update(dt); }
    void AppEnterForeground() override { CatchUpWithServer(); }
};

class CGameStateCombat final : public CGameStateBase {
    GameStateType GetType() const override { return GameStateType::Combat; }

    // Combat moves first, so the scripts' update sees the result of the same frame's step.
    void Update(float dt) override {
        Combat().update(dt);
        CScriptSystem::SharedManager()->Update(dt);
    }
};

}  // namespace

void RegisterGameStates() {
    CGameStateManager& states = *CGameStateManager::SharedManager();
    states.RegisterGameState(std::make_unique<CGameStateDownload>());
    states.RegisterGameState(std::make_unique<CGameStateLogin>());
    states.RegisterGameState(std::make_unique<CGameStateRun>());
    states.RegisterGameState(std::make_unique<CGameStateCombat>());
}

}  // namespace tavimor
