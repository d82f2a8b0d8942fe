/*
 * Keeps the two teams as lists of card ids and sends changes to them. Callers name cards by index;
 * ReadSlots turns the indexes into ids and refuses the whole set if one is bad. A change is
 * written to the local team first and then sent, without waiting for the server. Local teams keep
 * their gaps as empty ids, so readers look each card up before using it.
 */
#include "player/teams.h"

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "base/numbers.h"
#include "player/cards.h"
#include "player/requests.h"
#include "protocol/teams.h"

namespace tavimor {
namespace {

using Slots = std::array<card_id_t, TEAM_CARD_MAXNUM>;

bool Holds(std::span<const card_id_t> team, card_id_t id) { return std::ranges::find(team, id) != team.end(); }

// Reads the first TEAM_CARD_MAXNUM indexes and ignores the rest. A slot of -1 keeps the empty id,
// which tells a wanted gap from an index without a card.
std::optional<Slots> ReadSlots(std::span<const int32_t> indexes) {
    Slots slots;
    if (indexes.size() < slots.size()) return std::nullopt;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        if (const sCardData* card = CardAt(indexes[slot]))
            slots[slot] = card->id;
        else if (indexes[slot] != -1)
            return std::nullopt;
    }
    return slots;
}

// Closes the gaps, so a card's place in the result can differ from its slot.
Team Occupied(const Slots& slots) {
    Team team(slots.begin(), slots.end());
    std::erase(team, card_id_t());
    return team;
}

}  // namespace

// The span looks into the member vector, so it must not be kept across a change to that team.
std::span<const card_id_t> Teams::GetTeam(int32_t number) const {
    if (number == kPvETeam) return pveTeam;
    if (number == kPvPTeam) return pvpTeam;
    return {};
}

card_id_t Teams::GetTeamMemberId(int32_t position, int32_t number) const {
    const card_id_t id = ValueAt(GetTeam(number), position);
    return FindCard(id) ? id : card_id_t();
}

const sCardData* Teams::GetPvPTeamCardInfo(int32_t position) const { return FindCard(ValueAt(pvpTeam, position)); }

void Teams::SetTeamMember(int32_t number, int32_t slot, card_id_t id) {
    if (number != kPvETeam && number != kPvPTeam) return;
    Team& team = number == kPvETeam ? pveTeam : pvpTeam;
    // To replace a team, start with slot 0 and pass the others in order, since the order of the
    // calls decides the positions.
    if (slot == 0) team.clear();
    team.push_back(id);
}

bool Teams::CardIsTeamMember(int32_t index) const {
    return CardIsTeamMember(index, kPvETeam) || CardIsTeamMember(index, kPvPTeam);
}

bool Teams::CardIsTeamMember(int32_t index, int32_t number) const {
    const sCardData* card = CardAt(index);
    return card && Holds(GetTeam(number), card->id);
}

int32_t Teams::GetBattleTeamMemberNum() const {
    Team counted;
    for (const card_id_t id : pveTeam) {
        if (FindCard(id)) counted.push_back(id);
    }
    for (const card_id_t id : pvpTeam) {
        // With cards A, B and C in the PvE team and B, C and D in the PvP team, only D is added
        // here, and the result is 4.
        if (FindCard(id) && !Holds(counted, id)) counted.push_back(id);
    }
    return CountOf(counted);
}

void Teams::AddTeamMember(card_id_t id) {
    if (id.IsValid()) teamMemberList.push_back(id);
}

void Teams::RemoveTeamMember(card_id_t id) {
    if (const auto entry = std::ranges::find(teamMemberList, id); entry != teamMemberList.end())
        teamMemberList.erase(entry);
}

void RequestTeamInfo() {
    PktCS_ReqTeamInfo request;
    SendEnterGameRequest(request);
}

void RequestPvPTeamInfo() { SendRequest<PktCS_ReqPvpTeamInfo>(); }

// Uses the same packet as RequestMsgTeamCard, but sets the team index and leaves the cards alone.
void RequestMsgSaveCurTeam(int32_t number) {
    PktCS_ReqTeamCard request;
    request.cur_team_index = static_cast<uint8_t>(number);
    SendRequest(request);
}

void RequestMsgTeamCard(std::span<const int32_t> numbers) {
    constexpr size_t kHeadSize = 2;
    constexpr size_t kGroupSize = 1 + TEAM_CARD_MAXNUM;
    if (numbers.size() < kHeadSize || numbers[1] != kPvETeam) return;
    std::optional<Slots> slots;
    // Every group is checked before anything changes, and the last one wins. In 0, 0, 0, 3, -1, 7,
    // -1, -1 the first two numbers are the head, the next is the team, and the rest are slots
    // holding cards 3 and 7. A shorter remainder is ignored.
    for (auto group = numbers.subspan(kHeadSize); group.size() >= kGroupSize; group = group.subspan(kGroupSize)) {
        slots = ReadSlots(group.subspan(1));
        if (!slots || group[0] != kPvETeam) return;
    }

    PktCS_ReqTeamCard request;
    if (slots) {
        // The local team keeps all five slots, while the request carries only the occupied ones.
        // Without any group the local team stays as it is, and the request goes out with no cards
        // set.
        Player<Teams>().pveTeam.assign(slots->begin(), slots->end());
        request.cardIds = Occupied(*slots);
    }
    LogInfo("now we change team!");
    SendRequest(request);
}

void RequestPvPTeamCard(std::span<const int32_t> indexes) {
    const std::optional<Slots> slots = ReadSlots(indexes);
    if (!slots) return;
    Team& team = Player<Teams>().pvpTeam;
    for (const card_id_t id : team) LogInfo("new:{}", id.cardId);
    team.assign(slots->begin(), slots->end());

    PktCS_ReqUpdatePVPTeam request;
    // The count covers occupied slots only, whereas cardIds carries every slot, gaps included.
    request.member_count = static_cast<uint8_t>(Occupied(*slots).size());
    request.team.cardIds = *slots;
    SendRequest(request);
}

}  // namespace tavimor
