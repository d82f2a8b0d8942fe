#include "core/game_state.h"

#include "engine/lua/script_class.h"

namespace tavimor {
namespace {

template <GameStateType Type>
void ChangeTo() {
    CGameStateManager::SharedManager()->ChangeGameState(Type);
}

}  // namespace

void RegisterGameStateFunctions(ScriptClass& gameState) {
    gameState.def("GetGameState", "-> stateType",
                  [] { return CGameStateManager::SharedManager()->GetCurrGameStateType(); });
    gameState.def<ChangeTo<GameStateType::Download>>("StateChangeToDownload");
    gameState.def<ChangeTo<GameStateType::Login>>("StateChangeToLogin");
    gameState.def<ChangeTo<GameStateType::Run>>("StateChangeToRun");
    gameState.def<ChangeTo<GameStateType::Combat>>("StateChangeToCombat");
}

}  // namespace tavimor
