/*
 * Places cards at battle positions and keeps the dungeon line-up in an account-scoped document.
 * Each position has its own key and one line of text; WriteLineupDataToFile sets them all and then
 * saves, and ReadLineupDataToFile fills the slots from them.
 */
#include "player/lineups.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

#include "base/numbers.h"
#include "player/documents.h"
#include "protocol/teams.h"

namespace tavimor {
namespace {

constexpr char kGroup[] = "USER_DOC_INSTANCE_LINEUP";

DocumentData& Document() { return CUserDocument::Shared()->OpenGroup(kGroup, DocumentScope::Account); }

// Position 0 is stored under USER_DOC_INSTANCE_LINEUP0.
std::string KeyOf(int position) { return kGroup + std::to_string(position); }

}  // namespace

Lineup CardIdsOf(const LineupSlots& slots) {
    Lineup ids;
    std::ranges::transform(slots, ids.begin(), &sTeamCardData::id);
    return ids;
}

void Lineups::PlacePvPTeam(std::span<const card_id_t> team, int32_t code) {
    // The code unpacks to a member number for each position. Members count from 1, so member 1 is
    // team[0] and the captain; isFriend falls back to 0.
    std::ranges::transform(team_property_t::pvp_team_lineup2array(code), pvpLineupSlots.begin(), [&](int member) {
        return sTeamCardData{.id = ValueAt(team, member - 1), .isCaptain = member == 1};
    });
}

// A value that a line lacks is that of the line before, so without a file every friend flag is -1.
void Lineups::ReadLineupDataToFile() {
    card_id_t id;
    int32_t isFriend = -1;
    for (int position = 0; sTeamCardData & slot : lineupSlots) {
        const std::string line = Document().GetStringForKey(KeyOf(position++));
        // sscanf stops at the first mismatch and leaves the later variables alone: "cardId:5"
        // changes only the card id. Keep this format in step with the one written below.
        std::sscanf(line.c_str(), "cardId:%d serverId:%d isFriend:%d", &id.cardId, &id.svrId, &isFriend);
        slot.id = id;
        slot.isFriend = isFriend;
    }
}

void Lineups::WriteLineupDataToFile() const {
    DocumentData& document = Document();
    for (int position = 0; const sTeamCardData& slot : lineupSlots) {
        document.SetValueForKey(KeyOf(position++), fmt::format("cardId:{} serverId:{} isFriend:{}", slot.id.cardId,
                                                               slot.id.svrId, slot.isFriend));
    }
    document.SaveDocument();
}

}  // namespace tavimor
