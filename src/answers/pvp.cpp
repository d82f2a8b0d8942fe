/*
 * Holds what the fights between players share: the lists of helpers and the way into a fight.
 * Other answers call EnterPlayerFight to start the playback and leave a record in Pvp, and use
 * FightEvents with the two state setters to declare it. The setters change the real game state, so
 * they prepare an outcome and do not merely describe it.
 */
#include "answers/pvp.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/clock.h"
#include "combat/dispatcher.h"
#include "combat/loading.h"
#include "core/events.h"
#include "core/game_state.h"
#include "net/registry.h"

namespace tavimor {
namespace {

void OnHelpers(const PktSC_AckPvpHelpers& answer) {
    Pvp& pvp = Player<Pvp>();
    switch (answer.kind) {
        case PvpHelperKind::Plunder:
            pvp.plunderHelpers.list = answer.helpers;
            return RaiseEvent<GED_PLUNDER_REQHELPER_SUCCESS>();
        case PvpHelperKind::Nearby:
            pvp.nearbyHelpers.list = answer.helpers;
            // Only nearby helpers get a time of arrival, taken from the local clock and not from
            // the server's.
            pvp.nearbyHelpersArrivalTime = WallSeconds();
            return RaiseEvent<GED_SHOW_LBS_ASK_HELP_SUCCEED>();
    }
}

}  // namespace

void EnterPlayerFight(CombatType type, const Combat_Unit_Data& battle, const TeamCmp& own, const TeamCmp& opponent,
                      sPvpCombatResult result) {
    EnterPvPCombat(battle, type);
    Combat().results.arena = {own, opponent};
    // The caller's record arrives without an outcome; it is completed from the battle before it is
    // moved into lastResult, where it replaces the previous fight's.
    result.result = battle.result;
    Player<Pvp>().lastResult = std::move(result);
}

std::vector<Raised> FightEvents() { return {{GED_GAME_STATE_COMBAT, "Enter"}, {GED_COMABT_DATA_INITED}}; }

void AwayFromBattle() { CGameStateManager::SharedManager()->ChangeGameState(GameStateType::None); }

void InBattle() { CGameStateManager::SharedManager()->ChangeGameState(GameStateType::Combat); }

void RegisterPvpAnswers() {
    // OnHelpers branches on kind, so the second outcome sets it, while the first relies on the
    // answer's default.
    HandleAnswer(
        OnHelpers,
        {{kAnyResult,
          "helpers for a plunder",
          {{GED_PLUNDER_REQHELPER_SUCCESS}},
          {},
          "the plunder's helpers are replaced"},
         {kAnyResult,
          "helpers nearby",
          {{GED_SHOW_LBS_ASK_HELP_SUCCEED}},
          {},
          "the nearby helpers and the time they came are replaced",
          With<PktSC_AckPvpHelpers>([](PktSC_AckPvpHelpers& answer) { answer.kind = PvpHelperKind::Nearby; })}});
}

}  // namespace tavimor
