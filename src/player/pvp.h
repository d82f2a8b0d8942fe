#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"
#include "player/player_data.h"
#include "protocol/nearby.h"

// What the fights against nearby players, for plunder and in the arena have in common.
namespace tavimor {

// Scripts see these numbers.
enum class PvpKind { None, Nearby, Plunder, Arena };

struct sPvpCombatResult {
    PvpKind kind = PvpKind::None;
    int32_t result = 0;  // as in the battle record
    int32_t userId = 0;  // the opponent
    std::string name;
    int32_t gainValue = 0;  // gold
    int32_t chipTemplateId = 0;
    uint32_t plunderValue = 0;
    std::vector<PvpExtraReward> rewards;
};

// Who could fight in the player's place, and the name of the one who was picked.
struct PvpHelpers {
    std::vector<PvpHelperInfo> list;
    std::string pickedName;
};

class Pvp : public PlayerComponent {
public:
    void Reset() override;

    sPvpCombatResult lastResult;
    PvpHelpers nearbyHelpers;
    PvpHelpers plunderHelpers;
    int64_t nearbyHelpersArrivalTime = 0;
};

// Orders helpers by their second value and then their first, the greatest first.
bool compare_helper_card(const PvpHelperInfo& a, const PvpHelperInfo& b);

// Also asks for the friends, among whom the screens look the helpers up.
void RequestPvpHelpers(PvpHelperKind kind);

// How many of the records of defeats the player may see: without VIP status, only a few.
int32_t VisibleDefeats(int32_t records);

// As much of a name as its field holds.
inline std::string CutName(std::string_view name) { return std::string(name.substr(0, kNameSize - 1)); }

void PrintInvalidUser();

// The screens rely on a bad index giving the first entry. Null for an empty list.
template <class Entry>
const Entry* EntryOrFirst(const std::vector<Entry>& list, int32_t index) {
    if (const Entry* entry = ElementAt(list, index)) return entry;
    PrintInvalidUser();
    return ElementAt(list, 0);
}

}  // namespace tavimor
