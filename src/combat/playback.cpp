/*
 * Converts the rounds and drops of a battle record into the form the screen replays, and lets
 * scripts append actions and targets by hand. Lookups return pointers into the stored lists, which
 * hold only until those lists change. A script must add a round before its actions, and an action
 * before its targets.
 */
#include "combat/playback.h"

#include "base/numbers.h"
#include "core/game_tables.h"
#include "core/tables/skills.h"

namespace tavimor {
namespace {

// The extra target of the record is never played.
sCombatActionData ToPlayback(const Combat_Action_t& action) {
    const auto skillId = static_cast<int32_t>(action.skill_id);
    // A skill that the table lacks still plays, with -1 as its type.
    const TableRow skill = FindRow(Table::ActiveSkills, skillId);
    sCombatActionData result{.sender_pos = action.sender_pos,
                             .skillType = skill ? skill.Int(kActiveSkills["actionType"]) : -1,
                             .skill_id = skillId,
                             .triggers = action.trigger_data,
                             .states = action.states,
                             .hpRevises = action.hp_revises,
                             .angerChanges = action.anger_changes};
    // Targets are converted one by one because their form differs from the record's, with the life
    // flag turned into a bool.
    for (const auto& hit : action.targets)
        result.targets.push_back({hit.pos, hit.hit_value, hit.hp_change, hit.alive != 0});
    return result;
}

// Null for a kind that has no total; the caller then skips the unit.
int32_t* TotalOf(BeforeDropTotals& totals, DropKind kind) {
    switch (kind) {
        case DropKind::Card: return &totals.cards;
        case DropKind::Equipment: return &totals.equipment;
        case DropKind::Chip: return &totals.chips;
        case DropKind::EquipChip: return &totals.equipChips;
        case DropKind::Expendable: return &totals.expendables;
        case DropKind::Stone: return &totals.stones;
        default: return nullptr;
    }
}

}  // namespace

void PlaybackStore::PushCombatData(std::span<const ComBat_Round_t> battleRounds) {
    rounds.clear();
    rounds.reserve(battleRounds.size());
    for (const ComBat_Round_t& round : battleRounds) {
        // The reference stays good while the actions are added, since the outer list grows only at
        // the next round.
        sCombatRound& actions = rounds.emplace_back();
        actions.reserve(round.actions.size());
        for (const Combat_Action_t& action : round.actions) actions.push_back(ToPlayback(action));
    }
}

void PlaybackStore::SetDropData(const Dropout_Notify_t& notice) {
    drops = notice.positions;
    // Starts from the totals of the whole battle, in the order of the struct's fields; the loop
    // then takes off what the enemies drop on the field. With 5 cards in all and 2 of them on the
    // field, 3 remain.
    beforeDrop = {static_cast<int32_t>(notice.gold), notice.card_count,   notice.equip_count, notice.chip_count,
                  notice.equip_chip_count,           notice.expend_count, notice.stone_count};
    for (const sCombatDrop& drop : drops) {
        beforeDrop.gold = WrappingSub(beforeDrop.gold, drop.gold);
        for (const DropUnit& unit : drop.units) {
            // A unit may stand for several pieces, so its count is taken off rather than one.
            if (int32_t* total = TotalOf(beforeDrop, unit.type)) *total -= unit.count;
        }
    }
}

void PlaybackStore::PushCombatActionData(sCombatActionData action) {
    // Without a round the action is dropped, and targets pushed after it are dropped too.
    if (!rounds.empty()) rounds.back().push_back(std::move(action));
}

void PlaybackStore::PushCombatHitTarget(const sHitTarget& target) {
    // The target joins the latest action of the latest round. If that round has no action yet, the
    // target is dropped instead of joining an earlier round.
    if (!rounds.empty() && !rounds.back().empty()) rounds.back().back().targets.push_back(target);
}

const sCombatActionData* PlaybackStore::GetActionData(int32_t round, int32_t action) const {
    const sCombatRound* actions = ElementAt(rounds, round);
    // Both indices are checked in turn, so a round that does not exist is never searched for its
    // action.
    return actions ? ElementAt(*actions, action) : nullptr;
}

// Searched rather than indexed, because members are kept in the order of the record.
const sMemberInfo* PlaybackStore::GetMemberInfoByPos(int32_t position) const { return FirstAt(members, position); }

}  // namespace tavimor
