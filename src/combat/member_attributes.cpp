/*
 * Plays a battle through once per position and stores hp, anger and life after each action in a
 * fixed table. Lookups then only index into it. The table is built at the first lookup after
 * Invalidate, or directly by InitMemberRoundAttr, and does not notice changes to the battle by
 * itself.
 */
#include "combat/member_attributes.h"

#include <algorithm>

#include "base/numbers.h"

namespace tavimor {
namespace {

// A maximum below 0 gives 0.
int32_t Limit(int64_t value, int32_t maximum) {
    // The sum arrives in 64 bits so that it cannot overflow before it is limited: 50 hp and a
    // change of -80 give 0.
    return static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(value, maximum)));
}

// Only a hit changes whether a member lives: a revision heals the dead without reviving them.
void Apply(const sCombatActionData& action, const sMemberInfo& member, sMemberCombatAttr& state) {
    // One action may hit a member several times, and the limit applies after each hit: with 90 of
    // 100 hp, +30 and then -20 leave 80, not 100.
    for (const sHitTarget& hit : action.targets) {
        if (hit.pos != member.pos) continue;
        state.alive = hit.alive;
        state.hp = Limit(int64_t{state.hp} + hit.hp_change, member.max_hp);
    }
    // Of several revisions for one position only the first counts, and it comes after all hits.
    const sHpRevise* revision = FirstAt(action.hpRevises, member.pos);
    state.hp = Limit(int64_t{state.hp} + (revision ? revision->value : 0), member.max_hp);
    const sAnger* change = FirstAt(action.angerChanges, member.pos);
    // Unlike hp, anger is sent as the new value and not as a difference.
    state.anger = Limit(change ? change->anger : state.anger, member.max_anger);
}

}  // namespace

void MemberAttributes::InitMemberRoundAttr(const PlaybackStore& battle) {
    table_ = {};
    for (int32_t position = 0; position < static_cast<int32_t>(kMaxBattleMembers); ++position) {
        const sMemberInfo* present = battle.GetMemberInfoByPos(position);
        // An empty position gets maxima of 0, so its hp and anger stay 0 throughout.
        const sMemberInfo member = present ? *present : sMemberInfo{.pos = position};
        // Declared outside the loops because each round goes on from the state in which the last
        // one ended.
        sMemberCombatAttr state{member.hp, member.anger, present != nullptr};
        for (int32_t round = 0; round < CountOf(battle.rounds); ++round) {
            for (int32_t action = 0; action < CountOf(battle.rounds[round]); ++action) {
                Apply(battle.rounds[round][action], member, state);
                // An action beyond the table is not stored, but its effect still carries over into
                // later ones.
                if (Field* field = After(round, action)) (*field)[position] = state;
            }
        }
    }
    valid_ = true;
}

const sMemberCombatAttr* MemberAttributes::GetMemberRoundAttr(const PlaybackStore& battle, int32_t position,
                                                              int32_t round, int32_t action) {
    // The battle is read only when the table is out of date; otherwise the answer comes from
    // whichever battle was loaded last.
    if (!valid_) InitMemberRoundAttr(battle);
    const Field* field = After(round, action);
    return field ? ElementAt(*field, position) : nullptr;
}

MemberAttributes::Field* MemberAttributes::After(int32_t round, int32_t action) {
    auto* actions = ElementAt(table_, round);
    return actions ? ElementAt(*actions, action) : nullptr;
}

}  // namespace tavimor
