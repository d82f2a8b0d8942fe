/*
 * Replaces the friends and strangers who may help in a dungeon, notes their cards in the card
 * book, and wakes the waiting screen whatever the result.
 */
#include "player/dungeon_helpers.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/clock.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/card_collection.h"

namespace tavimor {
namespace {

std::vector<sLBSFriendData> MeetHelpers(const std::vector<friend_card_info>& candidates) {
    std::vector<sLBSFriendData> helpers;
    for (const friend_card_info& candidate : candidates) {
        // An id of -1 for the player or the card marks an empty entry, which is left out; the
        // others keep their order.
        if (candidate.player_id == -1 || candidate.card.cardId.cardId == -1) continue;
        Player<CardCollection>().AddCardCollectionByTableID(candidate.card.templateId, /*owned=*/false);
        helpers.emplace_back(candidate);
    }
    return helpers;
}

// The waiting screen gets its event after a failure too.
void OnHelpers(const PktSC_AckCombatInvite& answer) {
    DungeonHelpers& helpers = Player<DungeonHelpers>();
    // Runs before the result is checked, so a failure leaves no old helpers to choose. It must not
    // reset returnEvent, which the event below still carries.
    helpers.Clear();
    if (answer.result == 0) {
        helpers.friends = MeetHelpers(answer.friends);
        helpers.strangers = MeetHelpers(answer.strangers);
        // Set on success even if both lists turn out empty.
        helpers.arrivalTime = WallSeconds();
    }
    RaiseEvent<GED_SHOW_INVITE>(helpers.returnEvent);
}

}  // namespace

void RegisterDungeonHelperAnswers() {
    HandleAnswer(OnHelpers, {{0,
                              "sent",
                              {{GED_SHOW_INVITE}},
                              {},
                              "the friends and strangers who may help are replaced, and their cards join the card book "
                              "as seen; the event carries the name that SetRetEvent gave"},
                             {-1, "refused", {{GED_SHOW_INVITE}}, {}, "the helpers are emptied"}});
}

}  // namespace tavimor
