/*
 * Lets scripts read and change the player's teams and line-ups. Scripts mostly name a card by its
 * index in the card list, while teams and line-ups store ids of two halves, so the helpers
 * translate between the two, with -1 for no card. Some changes touch only the state on the device;
 * others go through request functions that also tell the server. All of it works on the shared
 * Teams, Cards and Lineups objects of the player, so a getter sees at once what a setter before it
 * has stored.
 */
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

// Gives a reference, so an assignment such as that to nowTeamId reaches the player's own object
// and not a copy.
Teams& OwnTeams() { return Player<Teams>(); }

// Pushes one index for each id, with no skipping, so a card's place in the team stays its place in
// the result.
std::vector<int32_t> IndexesOf(std::span<const card_id_t> ids, size_t count) {
    std::vector<int32_t> indexes;
    for (const card_id_t id : ids) indexes.push_back(Player<Cards>().GetCardIndexById(id));
    // Sets the length both ways: a shorter list is filled up with -1, a longer one is cut. Two
    // indexes 7 and 2 with a count of 5 become 7, 2, -1, -1, -1.
    indexes.resize(count, -1);
    return indexes;
}

// Gives the same number of values however long the team is, so scripts can unpack them by place.
std::vector<int32_t> GetTeamBaseInfo(int32_t team) { return IndexesOf(OwnTeams().GetTeam(team), TEAM_CARD_MAXNUM); }

// Works on ids in between, because the comparison needs the cards themselves, and turns them back
// into indexes at the end. For 3, -1, 8, 5, with card 8 the strongest and then 3 and 5, the result
// is 8, 3, 5, -1.
std::vector<int32_t> SortTeamMember(int32_t first, int32_t second, int32_t third, int32_t fourth) {
    const std::array indexes{first, second, third, fourth};
    Team members = Player<Cards>().IdsAt(indexes);
    // The projection looks up a card for each comparison and dereferences it unchecked, so it
    // relies on IdsAt having left out the indexes without a card. Being stable, the sort keeps
    // cards that compare equal in the order given.
    std::ranges::stable_sort(members, compare_card_normal, [](card_id_t id) { return *FindCard(id); });
    return IndexesOf(members, indexes.size());
}

// The key "ServerId" gives both halves of the id, not the server half alone, so a script has to
// take two values.
constexpr Keyed<sCardData> kMemberCard[] = {
    {"TableId", [](auto& card) -> Results { return {card.templateId}; }, "the member's template id"},
    {"ServerId", [](auto& card) { return IdResults(card.id); },
     "two numbers: the member's card id, unsigned, and its server id"},
};

Results GetMemberCardId(int32_t position, std::string_view key, int32_t team) {
    // GetTeamMemberId takes the position first and the team second, the reverse of SetTeamMember.
    // All are plain int32_t, so swapped arguments would still compile.
    return ReadByKey(kMemberCard, key, FindCard(OwnTeams().GetTeamMemberId(position, team)));
}

Results GetPvPTeamMemberCardId(int32_t position) {
    const card_id_t id = ValueAt(OwnTeams().pvpTeam, position);
    // The server half alone decides whether the place is empty. The literal pair keeps the first
    // value at -1, where IdResults would show the card half unsigned, as 4294967295. The card list
    // is not asked, so a card no longer owned still gives its id.
    return id.svrId == -1 ? Results{-1, -1} : IdResults(id);
}

// Scripts pass an index, but the team stores the id, so the member stays the same card when
// indexes change later.
void SetTeamMember(int32_t team, int32_t slot, int32_t index) {
    OwnTeams().SetTeamMember(team, slot, ValueAt(Player<Cards>().List(), index).id);
}

void SetCurTeamIndex(int32_t team) {
    // Changes the number on the device without waiting for an answer, so getters called right
    // afterwards already report the new team.
    OwnTeams().nowTeamId = team;
    RequestMsgSaveCurTeam(team);
}

Results GetSlot(const LineupSlots& slots, int32_t position) {
    const sTeamCardData* slot = ElementAt(slots, position);
    // A position outside the line-up gives no values, while an empty place inside it still gives
    // three; scripts can tell the two apart by a nil.
    return slot ? IdResults(slot->id).add(slot->isFriend) : Results();
}

// The line-up is chosen by a member pointer as template argument, because def takes the function
// itself as a template argument and could not pass the choice at run time.
template <LineupSlots Lineups::*kSlots>
void SetSlot(int32_t position, int32_t card, int32_t server, int32_t isFriend) {
    // Replaces the whole slot, flag included, so a script that changes only the card must pass the
    // old flag again. A position outside the line-up changes nothing.
    if (sTeamCardData* slot = ElementAt(Player<Lineups>().*kSlots, position)) *slot = {{card, server}, isFriend};
}

// The game team follows the dungeon line-up on standard output.
Results GetDungeonSlot(int32_t position) {
    const sTeamCardData* slot = ElementAt(Player<Lineups>().lineupSlots, position);
    // Printed only for a position that exists, and before the values are handed back.
    if (slot) PrintLine("cardId:{}", slot->id.cardId);
    return GetSlot(Player<Lineups>().lineupSlots, position);
}

void SetDungeonSlot(int32_t position, int32_t card, int32_t server, int32_t isFriend) {
    // The same test as in SetSlot, so the line appears only when the slot is really written. It
    // prints the new card, not the one being replaced.
    if (ElementAt(Player<Lineups>().lineupSlots, position)) PrintLine("set cardId:{}", card);
    SetSlot<&Lineups::lineupSlots>(position, card, server, isFriend);
}

void RegisterLineups(ScriptClass& global) {
    global.def<GetDungeonSlot>("GetLineupDataItem", "position -> cardId, serverId, isFriend")
        .describe(
            "The card at formation position 0 to 5 of the dungeon line-up: its two id halves (4294967295 and -1 "
            "for an empty place) and its flag, 1 where a helper's card is to stand (-1 before a line-up was ever "
            "written). Read from the device at login; also prints \"cardId:\" and the card id.");
    // Shares GetSlot with the dungeon line-up but prints nothing.
    global
        .def("GetPvPLineupDataItem", "position -> cardId, serverId, isCaptain",
             [](int32_t position) { return GetSlot(Player<Lineups>().pvpLineupSlots, position); })
        .describe(
            "The card at formation position 0 to 5 of the arena line-up, which plunder and nearby fights "
            "send; the arena team's answer fills it and sets 1 at its captain's place.");
    global.def<SetDungeonSlot>("SetLineupDataItem", "position, cardId, serverId, isFriend")
        .describe(
            "Puts a card, by its two id halves, at formation position 0 to 5 of the dungeon line-up; isFriend "
            "1 marks the place of the helper's card. Prints \"set cardId:\" and the card id.");
    global.def<SetSlot<&Lineups::pvpLineupSlots>>("SetPvPLineupDataItem", "position, cardId, serverId, flag")
        .describe("As SetLineupDataItem, on the arena line-up, which is not kept on the device.");
    // SetLineupDataItem changes only the line-up in memory, so a script has to call this after its
    // last change for the next login to find it.
    global.def("WriteLineupDataToFile", [] { Player<Lineups>().WriteLineupDataToFile(); })
        .describe("Writes the dungeon line-up into the account's file on the device, which the next login reads.");
}

void RegisterGetters(ScriptClass& global) {
    // A fixed number, not a count of what Teams holds: the arena team is left out of it.
    constexpr int32_t kPvETeamCount = 1;
    global.def("GetTeamSize", "-> teamCount, teamNumber",
               [] {
                   return Results{kPvETeamCount, OwnTeams().nowTeamId};
               })
        .describe("The number of teams, always 1, and the current team's number, from 0.");
    // One more than the number that GetTeamSize gives: team 0 is reported as 1 here. A script can
    // store any 32-bit number with SetCurTeamIndex, and a plain + 1 on the largest would be a
    // signed overflow, which is undefined, hence WrappingAdd.
    global.def("GetCurTeamIndex", "-> teamNumber", [] { return WrappingAdd(OwnTeams().nowTeamId, 1); })
        .describe("The current team's number counted from 1.");
    global.def("GetTeamMemberNum", "team -> count", [](int32_t team) { return CountOf(OwnTeams().GetTeam(team)); })
        .describe(
            "How many places team 0 (the team) or 1 (the arena team) has, empty ones included; the server's "
            "team answers at login fill both.");
    global.def("GetBattleTeamMemberNum", "-> count", [] { return OwnTeams().GetBattleTeamMemberNum(); })
        .describe("How many of the player's cards stand in the team or the arena team, each card once.");
    global.def<GetTeamBaseInfo>("GetTeamBaseInfo", "team -> index1, index2, index3, index4, index5")
        .describe(
            "The card indexes of the five places of team 0 or 1, the captain first; -1 for an empty place or "
            "a card that the player no longer has.");
    global
        .def("GetPvPTeamBaseInfo", "-> index1, index2, index3, index4, index5",
             [] { return GetTeamBaseInfo(kPvPTeam); })
        .describe("GetTeamBaseInfo of the arena team.");
    global.def<GetMemberCardId>("GetMemberCardId", "position, key, team -> values...")
        .describe(
            "What the key reads of the card at that place, from 0, of team 0 or 1; nothing for an empty place "
            "or a card that the player does not have.")
        .takesKeys(KeysOf(kMemberCard));
    global
        .def("GetTeamMemberCardId", "position, team -> cardId, serverId",
             [](int32_t position, int32_t team) { return IdResults(OwnTeams().GetTeamMemberId(position, team)); })
        .describe(
            "The two id halves of the card at that place of team 0 or 1; 4294967295 and -1 for a place "
            "outside the team or a card that the player does not have. The card id is unsigned, as everywhere, so "
            "the empty id's -1 shows as 4294967295: test the server id against -1.");
    global.def<GetPvPTeamMemberCardId>("GetPvPTeamMemberCardId", "position -> cardId, serverId")
        .describe(
            "The two id halves of the card at that place of the arena team, owned or not; -1 and -1 for an "
            "empty place or one outside the team.");
    // Called without a team, CardIsTeamMember looks in both teams; the two functions below pass
    // one and narrow the search.
    global.def("IsCardInTeam", "index -> isInTeam", [](int32_t index) { return OwnTeams().CardIsTeamMember(index); })
        .describe("Whether the card at that index stands in the team or in the arena team.");
    global
        .def("IsCardInSelectTeam", "index, kind -> isInTeam",
             [](int32_t index, int32_t team) { return OwnTeams().CardIsTeamMember(index, team); })
        .describe(
            "Whether the card at that index stands in team 0 (the team) or 1 (the arena team); false for "
            "another kind.");
    global
        .def("IsCardInCurTeam", "index -> isInTeam",
             [](int32_t index) { return OwnTeams().CardIsTeamMember(index, OwnTeams().nowTeamId); })
        .describe("Whether the card at that index stands in the current team.");
    global.def("GetPvPTeamCombatPower", "-> power", [] { return OwnTeams().pvpTeamCombatPower; })
        .describe(
            "The arena team's combat power as a script last stored it with SetPvPTeamCombatPower; 0 after "
            "login.");
    global.def<SortTeamMember>("SortTeamMember", "index1, index2, index3, index4 -> sorted1, sorted2, sorted3, sorted4")
        .describe(
            "The four card indexes, strongest first (by quality, breach stage, level, then lower template "
            "id); an index with no card, such as -1, is left out and -1 fills the places left over.");
}

void RegisterChanges(ScriptClass& global) {
    global.def<RequestTeamInfo>("RequestTeamInfo")
        .sends({PktCS_ReqTeamInfo::kId})
        .describe("Asks the server for the dungeon team.");
    global.def<RequestPvPTeamInfo>("RequestPvPTeamInfo")
        .sends({PktCS_ReqPvpTeamInfo::kId})
        .describe("Asks the server for the team that fights other players.");
    global.def<SetTeamMember>("SetTeamMember", "team, position, index")
        .describe(
            "On this device, adds the card at that index to the end of team 0 or 1 (an empty place for a "
            "missing card); position 0 empties the team first, any other only adds. Nothing is sent.");
    // The first argument is accepted and dropped, so position and index keep the places they have
    // in SetTeamMember.
    global
        .def("SetPvPTeamMember", "unused, position, index",
             [](int32_t, int32_t slot, int32_t index) { SetTeamMember(kPvPTeam, slot, index); })
        .describe("SetTeamMember on the arena team.");
    // In the example the first three numbers are the head, so place 0 has card index 4, place 1 is
    // empty and place 2 has card index 1.
    global.def("ReqChangeTeamCard", "text", [](std::string_view text) { RequestMsgTeamCard(string_split(text)); })
        .describe(
            "Sets the team on this device and sends it to the server. The text is numbers split by \"|\": "
            "one not read, the current team's number (0), then the team's number (0) and the card indexes of "
            "its five places (-1 empty): \"0|0|0|4|-1|1|-1|-1\". Another team number, or an index that is "
            "neither a card nor -1, sends nothing.")
        .sends({PktCS_ReqTeamCard::kId});
    // Has none of the three leading numbers that ReqChangeTeamCard expects: the same five places
    // are written "4|-1|1|-1|-1" here.
    global.def("ReqPvPChangeTeamCard", "text", [](std::string_view text) { RequestPvPTeamCard(string_split(text)); })
        .describe(
            "Sets the arena team on this device and sends it: the text is the card indexes of its five "
            "places split by \"|\", -1 for empty; an index that is neither a card nor -1 sends nothing.")
        .sends({PktCS_ReqUpdatePVPTeam::kId});
    // Declares the same packet kind as ReqChangeTeamCard, so the server gets the team number and
    // the cards through one kind of message.
    global.def<SetCurTeamIndex>("SetCurTeamIndex", "team")
        .describe("Makes that team the current one and tells the server.")
        .sends({PktCS_ReqTeamCard::kId});
    global.def("SetPvPTeamCombatPower", "power", [](int32_t power) { OwnTeams().pvpTeamCombatPower = power; })
        .describe("Stores the arena team's combat power, which a script works out, for GetPvPTeamCombatPower.");
    global.def("ClearTeamMember", [] { OwnTeams().teamMemberList.clear(); })
        .describe("Empties the list of team members that AddTeamMember fills, which no other function reads.");
    global
        .def("AddTeamMember", "cardId, serverId",
             [](int32_t card, int32_t server) {
                 OwnTeams().AddTeamMember({card, server});
             })
        .describe("Adds the card of that id, by its two halves, to that list, unless both are -1.");
}

}  // namespace

void RegisterTeamFunctions(ScriptClass& global) {
    RegisterGetters(global);
    RegisterChanges(global);
    RegisterLineups(global);
}

}  // namespace tavimor
