/*
 * Lets scripts read the current game state and move the game into one of four others. The four
 * moving functions are instances of one template, so they differ only in their target and all go
 * through the shared state manager.
 */
#include "core/game_state.h"

#include "engine/lua/script_class.h"

namespace tavimor {
namespace {

// The state is a template argument because def takes a function that scripts call without
// arguments; each state so gets a function of its own.
template <GameStateType Type>
void ChangeTo() {
    CGameStateManager::SharedManager()->ChangeGameState(Type);
}

constexpr std::string_view kChangeTo =
    "Moves the game at once into that state, unless it is in it already: the old state ends, every window is "
    "hidden and its pictures freed, and GED_GAME_STATE_DOWNLOAD, _LOGIN, _RUN or _COMBAT is raised with "
    "\"Enter\". Called in an event's handler, it has that event heard in the same frame.";

}  // namespace

void RegisterGameStateFunctions(ScriptClass& gameState) {
    gameState
        .def("GetGameState", "-> stateType", [] { return CGameStateManager::SharedManager()->GetCurrGameStateType(); })
        .describe("The game's state: 0 patch download, 1 login, 2 running, 3 in a battle; -1 before the first.");
    gameState.def<ChangeTo<GameStateType::Download>>("StateChangeToDownload").describe(kChangeTo);
    gameState.def<ChangeTo<GameStateType::Login>>("StateChangeToLogin").describe(kChangeTo);
    gameState.def<ChangeTo<GameStateType::Run>>("StateChangeToRun").describe(kChangeTo);
    gameState.def<ChangeTo<GameStateType::Combat>>("StateChangeToCombat").describe(kChangeTo);
}

}  // namespace tavimor
