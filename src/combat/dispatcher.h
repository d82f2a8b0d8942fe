#pragma once

#include "combat/formation.h"
#include "combat/member_attributes.h"
#include "combat/playback.h"
#include "combat/results.h"
#include "combat/timing.h"

namespace tavimor {

// The one battle that is being replayed, and the results of the last. Battles come in through combat/loading.h or are
// built by a script. Lives as long as the process; main thread only.
class CCombatDispatcher {
public:
    static CCombatDispatcher* SharedDispatcher();

    void update(float dt);

    // Makes room for a new battle. The cursor, the delayed hits, the results and the plain values below stay.
    void ClearCombatData();

    PlaybackStore battle;
    MemberAttributes attributes;
    CombatScheduling scheduling;
    DelayedHits delayedHits;
    Formation formation;
    CombatResults results;

    // Kept for the scripts.
    int32_t currRound = 0;
    int32_t currAction = 0;
    int32_t reliveCount = 0;
    bool autoState = false;
};

inline CCombatDispatcher& Combat() { return *CCombatDispatcher::SharedDispatcher(); }

}  // namespace tavimor
