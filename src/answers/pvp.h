#pragma once

#include "combat/playback.h"
#include "player/pvp.h"

namespace tavimor {

// The one road into a fight against another player: starts its playback and keeps what the result screens show. The
// record's outcome is filled into `result`.
void EnterPlayerFight(CombatType type, const Combat_Unit_Data& battle, const TeamCmp& own, const TeamCmp& opponent,
                      sPvpCombatResult result);

}  // namespace tavimor
