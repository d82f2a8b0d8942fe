/*
 * Answers questions about captain and combo skills by matching a team's cards against the skill
 * tables. A combo lists combo ids, not cards: a card takes part through the combin_skill_id of its
 * template row. So any template with the right combo id can fill a place, and ComboPartners has to
 * choose one of them by quality.
 */
#include "player/team_skills.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/number_list.h"
#include "core/table_buffer.h"
#include "core/tables/cards.h"
#include "core/tables/skills.h"
#include "player/cards.h"
#include "player/requests.h"
#include "player/teams.h"
#include "protocol/teams.h"

namespace tavimor {
namespace {

std::vector<int32_t> MembersOf(TableRow combo) { return string_split(combo.Text(kComboSkills["members"])); }

// The same quality, else the nearest above, else the nearest below.
TableRow BestPartner(TableRow combo, TableRow card, int32_t comboId) {
    // Pairs compare by their first part, and false sorts before true, so any higher quality beats
    // any lower one. For a card of quality 3, partners of 4, 9 and 2 give (false, 1), (false, 6)
    // and (true, 1), and are preferred in that order. The 64-bit difference cannot overflow.
    const auto distance = [&](TableRow partner) {
        const int64_t difference = int64_t{partner.Int(kCards["quality"])} - card.Int(kCards["quality"]);
        return std::pair(difference < 0, std::abs(difference));
    };
    TableRow best;
    for (const int32_t templateId : string_split(combo.Text(kComboSkills["candidates"]))) {
        const TableRow candidate = FindRow(Table::Cards, templateId);
        // Candidates for all members share one list, so those with another combo id are passed
        // over, as is the card itself.
        if (!candidate || templateId == card.Id() || candidate.Int(kCards["combin_skill_id"]) != comboId) continue;
        // The strict comparison keeps the earlier candidate when two are equally close.
        if (!best || distance(candidate) < distance(best)) best = candidate;
    }
    return best;
}

}  // namespace

int32_t GetCaptainSkillPercent(int32_t team) {
    // By the number of other team members who share the captain's skill.
    static constexpr Column kFactors[] = {
        kCaptainSkillBonuses["szAttributeFactor0"], kCaptainSkillBonuses["szAttributeFactor1"],
        kCaptainSkillBonuses["szAttributeFactor2"], kCaptainSkillBonuses["szAttributeFactor3"],
        kCaptainSkillBonuses["szAttributeFactor4"]};
    const std::span<const card_id_t> members = Player<Teams>().GetTeam(team);
    const sCardData* captain = members.empty() ? nullptr : FindCard(members.front());
    const int32_t skill = captain ? captain->captainSkillId : 0;
    const auto sharesSkill = [&](card_id_t id) { return FindCard(id) && FindCard(id)->captainSkillId == skill; };
    // The captain is left out of the count: if three cards in the team carry the skill, captain
    // included, this is 2 and szAttributeFactor2 applies. A captain exists only if the team is not
    // empty, so subspan(1) is valid.
    const size_t others = captain ? std::ranges::count_if(members.subspan(1), sharesSkill) : 0;
    if (others >= std::size(kFactors)) return 0;
    return ValueAt(string_split(FindRow(Table::CaptainSkillBonuses, skill).Text(kFactors[others])), 0);
}

void RequestCaptainLearnSkill(int32_t cardIndex) { SendCardRequest(PktCS_ReqLearnCaptainSkill(), cardIndex); }

void ResetCaptainLearnSkill(int32_t cardIndex, int32_t value) {
    PktCS_ReqReSetCaptainSkill request;
    request.resetArgument = value;
    SendCardRequest(request, cardIndex);
}

std::vector<TableRow> GetCardComboSkill(int32_t comboId) {
    std::vector<TableRow> combos;
    for (int32_t id = 0; id < RowCount(Table::ComboSkills); ++id) {
        const TableRow combo = FindRow(Table::ComboSkills, id);
        // Inserts one copy per mention, and none for a combo that does not list the id.
        combos.insert(combos.end(), std::ranges::count(MembersOf(combo), comboId), combo);
    }
    return combos;
}

std::vector<int32_t> GetHeroComboSkill(int32_t comboId) { return CGameTableBuffer::Instance().ListsWith(comboId); }

bool CardIsSameComboSkillIdWithTeam(int32_t comboId, int32_t team, bool skipCaptain) {
    std::span<const card_id_t> members = Player<Teams>().GetTeam(team);
    if (skipCaptain && !members.empty()) members = members.subspan(1);
    return std::ranges::any_of(members, [=](card_id_t id) {
        const sCardData* card = FindCard(id);
        // Entries whose card is gone, or has no table row, do not match. An empty team gives
        // false.
        return card && card->Row() && card->Row().Int(kCards["combin_skill_id"]) == comboId;
    });
}

// Each id is checked on its own, so one card satisfies every mention of its combo id. A combo that
// lists no members counts as complete.
bool IsComboComplete(TableRow combo, int32_t team) {
    return std::ranges::all_of(MembersOf(combo),
                               [=](int32_t comboId) { return CardIsSameComboSkillIdWithTeam(comboId, team, false); });
}

std::vector<int32_t> ComboPartners(TableRow combo, TableRow card) {
    std::vector<int32_t> members = MembersOf(combo);
    // Only one mention is removed, so a combo that lists the card's own id twice still asks for
    // another card with that id.
    if (const auto own = std::ranges::find(members, card.Int(kCards["combin_skill_id"])); own != members.end())
        members.erase(own);
    std::vector<int32_t> templateIds{card.Id()};
    for (const int32_t comboId : members) {
        // A member without a suitable candidate is left out, so the result can be shorter than the
        // combo.
        if (const TableRow partner = BestPartner(combo, card, comboId)) templateIds.push_back(partner.Id());
    }
    return templateIds;
}

}  // namespace tavimor
