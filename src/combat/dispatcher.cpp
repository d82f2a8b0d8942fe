/*
 * Holds the single replay state, drives its timing each frame and empties it for the next battle.
 */
#include "combat/dispatcher.h"

#include "base/numbers.h"

namespace tavimor {

CCombatDispatcher* CCombatDispatcher::SharedDispatcher() {
    static auto* const instance = new CCombatDispatcher;
    return instance;
}

void CCombatDispatcher::update(float dt) {
    scheduling.UpdataCombatScheduling(dt, currRound < CountOf(battle.rounds));
    delayedHits.UpdateCombatDelayHitEvent(dt);
}

void CCombatDispatcher::ClearCombatData() {
    scheduling.Cancel();
    battle = {};
    // The table was worked out from the battle just emptied and must not be served for the next.
    attributes.Invalidate();
    formation = {};
}

}  // namespace tavimor
