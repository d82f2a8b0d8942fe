#include "player/treasures.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"

namespace tavimor {
namespace {

// Opening a hidden dungeon asks for the treasures, and its screen waits for this event.
void OnTreasures(const PktSC_AckCimeliaInfo& answer) {
    if (answer.result != 0) return;
    Player<Treasures>().cimeliaList = answer.treasures;
    RaiseEvent<GED_ACTIVITE_HIDDEN_DUNGEON_SUCCESS>();
}

void OnChanged(const PktSC_AckTreasure& answer) { RaiseEvent<GED_CHANGE_TREASURE_RESULT>(answer.result); }

}  // namespace

void RegisterTreasureAnswers() {
    HandleAnswer(OnTreasures, {{0, "sent", {{GED_ACTIVITE_HIDDEN_DUNGEON_SUCCESS}}, {}, "the treasures are replaced"},
                               {-1, "refused", {}}});
    HandleAnswer(
        OnChanged,
        {{kAnyResult, "changed or refused", {{GED_CHANGE_TREASURE_RESULT}}, {}, "the event carries the result"}});
}

}  // namespace tavimor
