/*
 * Keeps loose gems in one list per type, as the gem table gives it, and sends the gem messages.
 */
#include "player/gems.h"

#include "base/numbers.h"
#include "core/game_tables.h"
#include "core/tables/gems.h"
#include "player/requests.h"

namespace tavimor {

void Gems::SetStones(std::span<const PropertyStone> stones) {
    // The new stones replace the old ones rather than joining them.
    stones_ = {};
    for (const PropertyStone& stone : stones) {
        const TableRow row = FindRow(Table::Gems, stone.stoneId);
        // Stones of one type keep the order in which they came.
        if (List* list = row ? ElementAt(stones_, row.Int(kGems["type"])) : nullptr) list->push_back(stone);
    }
}

const Gems::List* Gems::GetStoneDataOfType(int32_t type) const { return ElementAt(stones_, type); }

void RequestStoneInfo() { SendRequest<PktCS_ReqStoneInfo>(); }

void RequestStoneCompose(int32_t stoneId) {
    PktCS_ReqComposeStone request;
    request.stoneId = stoneId;
    SendRequest(request);
}

}  // namespace tavimor
