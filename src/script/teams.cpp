#include "player/teams.h"

#include <algorithm>

#include "base/console.h"
#include "core/number_list.h"
#include "engine/lua/script_class.h"
#include "player/card_orders.h"
#include "player/lineups.h"
#include "protocol/teams.h"
#include "script/card_values.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

Teams& OwnTeams() { return Player<Teams>(); }

std::vector<int32_t> IndexesOf(std::span<const card_id_t> ids, size_t count) {
    std::vector<int32_t> indexes;
    for (const card_id_t id : ids) indexes.push_back(Player<Cards>().GetCardIndexById(id));
    indexes.resize(count, -1);
    return indexes;
}

std::vector<int32_t> GetTeamBaseInfo(int32_t team) { return IndexesOf(OwnTeams().GetTeam(team), TEAM_CARD_MAXNUM); }

std::vector<int32_t> SortTeamMember(int32_t first, int32_t second, int32_t third, int32_t fourth) {
    const std::array indexes{first, second, third, fourth};
    Team members = Player<Cards>().IdsAt(indexes);
    std::ranges::stable_sort(members, compare_card_normal, [](card_id_t id) { return *FindCard(id); });
    return IndexesOf(members, indexes.size());
}

constexpr Keyed<sCardData> kMemberCard[] = {
    {"TableId", [](auto& card) -> Results { return {card.templateId}; }, "the member's template id"},
    {"ServerId", [](auto& card) { return IdResults(card.id); },
     "two numbers: the member's card id, unsigned, and its server id"},
};

Results GetMemberCardId(int32_t position, std::string_view key, int32_t team) {
    return ReadByKey(kMemberCard, key, FindCard(OwnTeams().GetTeamMemberId(position, team)));
}

Results GetPvPTeamMemberCardId(int32_t position) {
    const card_id_t id = ValueAt(OwnTeams().pvpTeam, position);
    return id.svrId == -1 ? Results{-1, -1} : IdResults(id);
}

void SetTeamMember(int32_t team, int32_t slot, int32_t index) {
    OwnTeams().SetTeamMember(team, slot, ValueAt(Player<Cards>().List(), index).id);
}

void SetCurTeamIndex(int32_t team) {
    OwnTeams().nowTeamId = team;
    RequestMsgSaveCurTeam(team);
}

Results GetSlot(const LineupSlots& slots, int32_t position) {
    const sTeamCardData* slot = ElementAt(slots, position);
    return slot ? IdResults(slot->id).add(slot->isFriend) : Results();
}

template <LineupSlots Lineups::*kSlots>
void SetSlot(int32_t position, int32_t card, int32_t server, int32_t isFriend) {
    if (sTeamCardData* slot = ElementAt(Player<Lineups>().*kSlots, position)) *slot = {{card, server}, isFriend};
}

// The game team follows the dungeon line-up on standard output.
Results GetDungeonSlot(int32_t position) {
    const sTeamCardData* slot = ElementAt(Player<Lineups>().lineupSlots, position);
    if (slot) PrintLine("cardId:{}", slot->id.cardId);
    return GetSlot(Player<Lineups>().lineupSlots, position);
}

void SetDungeonSlot(int32_t position, int32_t card, int32_t server, int32_t isFriend) {
    if (ElementAt(Player<Lineups>().lineupSlots, position)) PrintLine("set cardId:{}", card);
    SetSlot<&Lineups::lineupSlots>(position, card, server, isFriend);
}

void RegisterLineups(ScriptClass& global) {
    global.def<GetDungeonSlot>("GetLineupDataItem", "position -> cardId, serverId, flag");
    global.def("GetPvPLineupDataItem", "position -> cardId, serverId, flag",
               [](int32_t position) { return GetSlot(Player<Lineups>().pvpLineupSlots, position); });
    global.def<SetDungeonSlot>("SetLineupDataItem", "position, cardId, serverId, flag");
    global.def<SetSlot<&Lineups::pvpLineupSlots>>("SetPvPLineupDataItem", "position, cardId, serverId, flag");
    global.def("WriteLineupDataToFile", [] { Player<Lineups>().WriteLineupDataToFile(); });
}

void RegisterGetters(ScriptClass& global) {
    constexpr int32_t kPvETeamCount = 1;
    global.def("GetTeamSize", "-> teamCount, teamNumber", [] { return Results{kPvETeamCount, OwnTeams().nowTeamId}; });
    global.def("GetCurTeamIndex", "-> teamNumber", [] { return WrappingAdd(OwnTeams().nowTeamId, 1); });
    global.def("GetTeamMemberNum", "team -> count", [](int32_t team) { return CountOf(OwnTeams().GetTeam(team)); });
    global.def("GetBattleTeamMemberNum", "-> count", [] { return OwnTeams().GetBattleTeamMemberNum(); });
    global.def<GetTeamBaseInfo>("GetTeamBaseInfo", "team -> index1, index2, index3, index4, index5");
    global.def("GetPvPTeamBaseInfo", "-> index1, index2, index3, index4, index5",
               [] { return GetTeamBaseInfo(kPvPTeam); });
    global.def<GetMemberCardId>("GetMemberCardId", "position, key, team -> values...").takesKeys(KeysOf(kMemberCard));
    global.def("GetTeamMemberCardId", "position, team -> cardId, serverId",
               [](int32_t position, int32_t team) { return IdResults(OwnTeams().GetTeamMemberId(position, team)); });
    global.def<GetPvPTeamMemberCardId>("GetPvPTeamMemberCardId", "position -> cardId, serverId");
    global.def("IsCardInTeam", "index -> isInTeam", [](int32_t index) { return OwnTeams().CardIsTeamMember(index); });
    global.def("IsCardInSelectTeam", "index, kind -> isInTeam",
               [](int32_t index, int32_t team) { return OwnTeams().CardIsTeamMember(index, team); });
    global.def("IsCardInCurTeam", "index -> isInTeam",
               [](int32_t index) { return OwnTeams().CardIsTeamMember(index, OwnTeams().nowTeamId); });
    global.def("GetPvPTeamCombatPower", "-> power", [] { return OwnTeams().pvpTeamCombatPower; });
    global.def<SortTeamMember>("SortTeamMember",
                               "index1, index2, index3, index4 -> sorted1, sorted2, sorted3, sorted4");
}

void RegisterChanges(ScriptClass& global) {
    global.def<RequestTeamInfo>("RequestTeamInfo")
        .sends({PktCS_ReqTeamInfo::kId})
        .describe("Asks the server for the dungeon team.");
    global.def<RequestPvPTeamInfo>("RequestPvPTeamInfo")
        .sends({PktCS_ReqPvpTeamInfo::kId})
        .describe("Asks the server for the team that fights other players.");
    global.def<SetTeamMember>("SetTeamMember", "team, position, index");
    global.def("SetPvPTeamMember", "unused, position, index",
               [](int32_t, int32_t slot, int32_t index) { SetTeamMember(kPvPTeam, slot, index); });
    global.def("ReqChangeTeamCard", "text", [](std::string_view text) { RequestMsgTeamCard(string_split(text)); });
    global.def("ReqPvPChangeTeamCard", "text", [](std::string_view text) { RequestPvPTeamCard(string_split(text)); });
    global.def<SetCurTeamIndex>("SetCurTeamIndex", "team").sends({PktCS_ReqTeamCard::kId});
    global.def("SetPvPTeamCombatPower", "power", [](int32_t power) { OwnTeams().pvpTeamCombatPower = power; });
    global.def("ClearTeamMember", [] { OwnTeams().teamMemberList.clear(); });
    global.def("AddTeamMember", "cardId, serverId", [](int32_t card, int32_t server) {
        OwnTeams().AddTeamMember({card, server});
    });
}

}  // namespace

void RegisterTeamFunctions(ScriptClass& global) {
    RegisterGetters(global);
    RegisterChanges(global);
    RegisterLineups(global);
}

}  // namespace tavimor
