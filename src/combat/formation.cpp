/*
 * Keeps the player's line-up between rounds and turns it into the request for the next round. The
 * request either pays with gems, or names the slots to revive and carries the line-up along with
 * whether it differs from the one that fought.
 */
#include "combat/formation.h"

#include <algorithm>

#include "base/numbers.h"
#include "player/requests.h"
#include "protocol/combat.h"

namespace tavimor {
namespace {

// Sent for a card on the revival list that stands in no slot.
constexpr uint8_t kNoSlot = 0xFF;

uint8_t SlotOf(const Lineup& slots, card_id_t card) {
    const auto* found = std::find(slots.begin(), slots.end(), card);
    return found == slots.end() ? kNoSlot : static_cast<uint8_t>(found - slots.begin());
}

// A slot in which nobody fought never counts.
bool HasChanged(const Lineup& slots, const PlaybackStore& battle) {
    // Moving a card from slot 1 to an empty slot 4 still counts, because slot 1 no longer holds
    // the card that fought there.
    return std::any_of(battle.members.begin(), battle.members.end(), [&](const sMemberInfo& member) {
        return IsOwnSide(member.pos) && slots[member.pos] != member.cardId;
    });
}

}  // namespace

void Formation::SetFormation(int32_t slot, card_id_t card) {
    if (card_id_t* place = ElementAt(slots, slot)) *place = card.toInt64() > 0 ? card : card_id_t();
}

void Formation::RequestNextRoundCombatData(const PlaybackStore& battle, bool payWithGems) const {
    PktCS_ReqCombat request;
    // Without gems, an empty revival list means going on without reviving anybody.
    request.resurge = payWithGems || !reliveList.empty();
    if (payWithGems) {
        request.m_nReqResurgeType = PktCS_ReqCombat::eReqResurgeType_CostGem;
    } else {
        for (const card_id_t card : reliveList) {
            // Cards beyond the limit of the request are left out, in the order in which they were
            // chosen.
            if (request.reliveSlots.size() < PktCS_ReqCombat::kMaxReliveSlots)
                request.reliveSlots.push_back(SlotOf(slots, card));
        }
        request.formationChanged = HasChanged(slots, battle);
        request.formation = slots;
    }
    SendRequest(request);
}

}  // namespace tavimor
