/*
 * Builds the request to enter a dungeon, first the dungeon and node from the selection, then the
 * line-up with the helper's card, and sends it only if both parts succeed. A mere confirmation
 * skips both and leaves those fields at their defaults.
 */
#include "player/dungeon_entry.h"

#include "base/numbers.h"
#include "player/dungeon_helpers.h"
#include "player/dungeons.h"
#include "player/lineups.h"
#include "player/requests.h"
#include "protocol/combat.h"

namespace tavimor {
namespace {

bool NameNode(PktCS_EnterScene& request) {
    const std::optional<SelectedDungeon> dungeon = FindSelectedDungeon();
    if (!dungeon) return false;
    request.dungeonId = dungeon->id;
    request.dungeonKind = static_cast<uint8_t>(dungeon->kind);
    // No list differs from an empty list: without one the dungeon is accepted and nodeId keeps its
    // default, while an empty one makes the look-up below fail.
    if (!dungeon->nodeIds) return true;

    const uint16_t* nodeId = ElementAt(*dungeon->nodeIds, Player<Dungeons>().selection.FbNodeIndex);
    if (nodeId) request.nodeId = *nodeId;
    return nodeId != nullptr;
}

// While no helpers are on offer, the helper's place stays empty.
bool NameLineup(PktCS_EnterScene& request) {
    const DungeonHelpers& helpers = Player<DungeonHelpers>();
    const LineupSlots& slots = Player<Lineups>().lineupSlots;
    for (int slot = 0; slot < CountOf(slots); ++slot) {
        if (slots[slot].isFriend != 1) {
            request.lineup[slot] = slots[slot].id;
        } else if (const sLBSFriendData* helper = helpers.Chosen()) {
            // The helper's card takes the place in the line-up, and helperSlot tells the server
            // which place that is.
            request.lineup[slot] = helper->card.cardId;
            request.helperSlot = static_cast<int8_t>(slot);
            request.helperUserId = helper->player_id;
            request.helperKind = helpers.IsFriendChosen() ? 0 : 1;
        } else if (!helpers.friends.empty() || !helpers.strangers.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool RequestMsgFbConfirm(bool confirmOnly) {
    PktCS_EnterScene request;
    request.confirm = confirmOnly;
    if (!confirmOnly && !(NameNode(request) && NameLineup(request))) return false;
    SendRequest(request);
    return true;
}

}  // namespace tavimor
