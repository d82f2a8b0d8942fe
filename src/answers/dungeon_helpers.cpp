#include "player/dungeon_helpers.h"

#include "answers/answers.h"
#include "base/clock.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/card_collection.h"

namespace tavimor {
namespace {

std::vector<sLBSFriendData> MeetHelpers(const std::vector<friend_card_info>& candidates) {
    std::vector<sLBSFriendData> helpers;
    for (const friend_card_info& candidate : candidates) {
        if (candidate.player_id == -1 || candidate.card.cardId.cardId == -1) continue;
        Player<CardCollection>().AddCardCollectionByTableID(candidate.card.templateId, /*owned=*/false);
        helpers.emplace_back(candidate);
    }
    return helpers;
}

// The waiting screen gets its event after a failure too.
void OnHelpers(const PktSC_AckCombatInvite& answer) {
    DungeonHelpers& helpers = Player<DungeonHelpers>();
    helpers.Clear();
    if (answer.result == 0) {
        helpers.friends = MeetHelpers(answer.friends);
        helpers.strangers = MeetHelpers(answer.strangers);
        helpers.arrivalTime = WallSeconds();
    }
    RaiseEvent<GED_SHOW_INVITE>(helpers.returnEvent);
}

}  // namespace

void RegisterDungeonHelperAnswers() { HandleAnswer(OnHelpers); }

}  // namespace tavimor
