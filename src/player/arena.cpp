#include "player/arena.h"

#include "player/lineups.h"
#include "player/pvp.h"
#include "player/requests.h"

namespace tavimor {

void StartArenaPvP(int32_t opponentIndex) {
    const ArenaUserBaseInfo* opponent = EntryOrFirst(Player<Arena>().opponents, opponentIndex);
    if (!opponent) return;
    PktCS_ReqArenaCombat request;
    request.opponentUserId = opponent->userId;
    request.lineup = CardIdsOf(Player<Lineups>().pvpLineupSlots);
    request.negatedFlagB = static_cast<int8_t>(opponent->arenaFlagB ^ 1);
    request.arenaValue = opponent->arenaValue;
    request.level = opponent->level;
    request.name = opponent->name;
    request.robotCards = opponent->robotCards;
    SendRequest(request);
}

}  // namespace tavimor
