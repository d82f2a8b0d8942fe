/*
 * Keeps the level of each treasure and looks up the attribute points that belong to it in the
 * treasure table.
 */
#include "player/treasures.h"

#include "base/lists.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/treasures.h"
#include "player/requests.h"

namespace tavimor {

void Treasures::SetCimeliaInfo(int32_t id, int32_t level) {
    CimeliaInfo* treasure = FindBy(cimeliaList, &CimeliaInfo::cimeliaId, id);
    // The new entry is added with its id alone, so that the line below sets the level for old and
    // new entries alike.
    if (!treasure) treasure = &cimeliaList.emplace_back(CimeliaInfo{.cimeliaId = static_cast<int8_t>(id)});
    treasure->cimeliaLevel = static_cast<uint8_t>(level);
}

int32_t Treasures::LevelOf(int32_t id) const {
    int32_t level = 0;
    for (const CimeliaInfo& treasure : cimeliaList) {
        if (treasure.cimeliaId == id) level = treasure.cimeliaLevel;
    }
    return level;
}

int32_t Treasures::AttributePointsOf(int32_t id) const {
    // Levels count from 1 and list positions from 0, so level 3 reads position 2. Level 0 asks for
    // position -1, which yields 0.
    return ValueAt(string_split(FindRow(Table::Treasures, id).Text(kTreasures["pointsByLevel"])), LevelOf(id) - 1);
}

void RequestCimeliaInfo() { SendRequest<PktCS_ReqCimeliaInfo>(); }

void RequestChangeCimelia(int32_t id) {
    PktCS_ReqTreasure request;
    request.treasureId = id;
    SendRequest(request);
}

}  // namespace tavimor
