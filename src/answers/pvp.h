#pragma once

#include <vector>

#include "answers/outcomes.h"
#include "combat/playback.h"
#include "player/pvp.h"

namespace tavimor {

// The one road into a fight against another player: starts its playback and keeps what the result screens show. The
// record's outcome is filled into `result`.
void EnterPlayerFight(CombatType type, const Combat_Unit_Data& battle, const TeamCmp& own, const TeamCmp& opponent,
                      sPvpCombatResult result);

// What every fight raises as its playback starts, in the answers' declarations: the game enters the battle, from
// another state, then the battle's data are in. A fight that comes while a battle is shown raises only the second.
std::vector<Raised> FightEvents();
// For those declarations: the game away from any battle, as a fight's answer finds it.
void AwayFromBattle();
// The game showing a battle.
void InBattle();

}  // namespace tavimor
