/*
 * Gives the screens checked access to the arena's records and starts fights against listed
 * opponents. The exchange items and their display order are held apart: pushing an item leaves the
 * order as it was, so ArenaMarkExchangeItemInfoOrder has to run after the last push.
 */
#include "player/arena.h"

#include "player/lineups.h"
#include "player/pvp.h"
#include "player/requests.h"

namespace tavimor {

void sArenarInfo::reset() {
    // The right side is built before the assignment, so value 1 survives while the other thirteen
    // become 0.
    values = {0, values[1]};
    battlefields.clear();
}

void Arena::Reset() {
    rankHonor = rankGold = 0;
    info.reset();
    ClearArenaMarkExchangeItemInfo();
    ClearArenaLockCardInfo();
}

const sArenaBattlefieldInfo* Arena::GetArenaBattlefieldInfo(int32_t battlefield) const {
    return ElementAt(info.battlefields, battlefield);
}

const sArenaBattlefieldReportInfo* Arena::GetArenaBattlefieldReportInfo(int32_t battlefield, int32_t report) const {
    const sArenaBattlefieldInfo* field = GetArenaBattlefieldInfo(battlefield);
    return field ? ElementAt(field->reports, report) : nullptr;
}

const card_id_t* Arena::GetArenaBattlefieldTeamMember(int32_t battlefield, int32_t member) const {
    const sArenaBattlefieldInfo* field = GetArenaBattlefieldInfo(battlefield);
    return field ? ElementAt(field->team, member) : nullptr;
}

const sArenaMarkExchangeItemInfo* Arena::GetArenaMarkExchangeItemInfo(int32_t index) const {
    return ElementAt(markItems_, index);
}

void Arena::SetArenaMarkExchangeItemState(int32_t index, int32_t state) {
    // The display order depends on markOrderKey alone, so a new state needs no rebuild.
    if (sArenaMarkExchangeItemInfo* item = ElementAt(markItems_, index)) item->markState = state;
}

void Arena::ArenaMarkExchangeItemInfoOrder() {
    markOrder_.Rebuild(markItems_, [](const sArenaMarkExchangeItemInfo& item, int32_t) { return item.markOrderKey; });
}

void Arena::ClearArenaMarkExchangeItemInfo() {
    markItems_.clear();
    // The order holds indexes into the items and must go with them.
    markOrder_.Clear();
}

void StartArenaPvP(int32_t opponentIndex) {
    const ArenaUserBaseInfo* opponent = EntryOrFirst(Player<Arena>().opponents, opponentIndex);
    if (!opponent) return;
    PktCS_ReqArenaCombat request;
    request.opponentUserId = opponent->userId;
    request.lineup = CardIdsOf(Player<Lineups>().pvpLineupSlots);
    // Flips the lowest bit only: 0 is sent as 1, and 1 as 0.
    request.negatedFlagB = static_cast<int8_t>(opponent->arenaFlagB ^ 1);
    request.arenaValue = opponent->arenaValue;
    request.level = opponent->level;
    request.name = opponent->name;
    request.robotCards = opponent->robotCards;
    SendRequest(request);
}

}  // namespace tavimor
