/*
 * Serves the side effects of a battle's actions, and its combined skills, to scripts. Three
 * templates build most of the getters for actions: each is given the list or field to read and
 * returns a lambda that goes from round and action down to the entry. Those lambdas give a number
 * even when something is missing, whereas the functions that return lua::Results then give
 * nothing. Stored positions count from 0, so one is added on the way out. The sound, action and
 * name picture of a combined skill come from a table by its id, not from the battle.
 */
#include "base/numbers.h"
#include "combat/dispatcher.h"
#include "core/tables/skills.h"
#include "script/getters.h"

// What an action sets off beside its hits, and the combined skills. Positions count from 1 here, and 0 is none.
namespace tavimor {
namespace {

// A missing action reads as one without effects.
const sCombatActionData& Action(int32_t round, int32_t index) {
    // Static, because a reference to it is returned and has to stay valid after the call. Its
    // lists are empty, so counts come out as 0 and an index into them finds nothing, which spares
    // the callers a null check.
    static const sCombatActionData kNone;
    const sCombatActionData* action = Combat().battle.GetActionData(round, index);
    return action ? *action : kNone;
}

auto CountGetter(auto list) {
    // The inner parentheses are needed: .* binds more loosely than the call of size(), so without
    // them size() would be applied to the member pointer.
    return [list](int32_t round, int32_t action) { return (Action(round, action).*list).size(); };
}

auto TriggerGetter(int32_t missing, auto read) {
    // Copies what it captures, since the getter lives on after this function returns. The fixed
    // return type makes the missing value and the value read come out alike as int32_t.
    return [=](int32_t round, int32_t action, int32_t index) -> int32_t {
        const sHeroSkillInfo* trigger = ElementAt(Action(round, action).triggers, index);
        return trigger ? read(*trigger) : missing;
    };
}

auto TriggerEntryGetter(int32_t missing, auto list, auto read) {
    return [=](int32_t round, int32_t action, int32_t index, int32_t entryIndex) -> int32_t {
        const sHeroSkillInfo* trigger = ElementAt(Action(round, action).triggers, index);
        // A missing trigger has no list to index, so it is tested first; a null entry then stands
        // for either of the two being absent.
        const auto* entry = trigger ? ElementAt(trigger->*list, entryIndex) : nullptr;
        return entry ? read(*entry) : missing;
    };
}

lua::Results GetStateDate(int32_t round, int32_t action, int32_t index) {
    const sStateInfo* state = ElementAt(Action(round, action).states, index);
    if (!state) return {};
    // The sum is an int, so an unset position of 255 becomes 256 and does not wrap to 0. A script
    // that tests for 0 alone won't notice it.
    return {state->pos + 1, state->state};
}

// Unlike the other positions, this one is signed: 255 comes out as 0.
lua::Results GetHpReviseDate(int32_t round, int32_t action, int32_t index) {
    const sHpRevise* revision = ElementAt(Action(round, action).hpRevises, index);
    if (!revision) return {};
    // The cast turns 255 into -1, and adding one gives 0. Positions 0 to 11 are unaffected by it:
    // 6 still becomes 7.
    return {static_cast<int8_t>(revision->pos) + 1, revision->value};
}

const sCombindSkill* CombinedSkill(int32_t index) { return ElementAt(Combat().battle.combinedSkills, index); }

// Copies the senders and drops the places marked -1, which closes the gaps: 3, -1, 5 becomes 3, 5.
// A sender index thus counts the members who really take part. A null skill gives an empty list,
// so callers may pass the result of CombinedSkill unchecked.
std::vector<int8_t> Senders(const sCombindSkill* skill) {
    if (!skill) return {};
    std::vector<int8_t> senders(skill->sender_pos.begin(), skill->sender_pos.end());
    std::erase(senders, -1);
    return senders;
}

lua::Results GetCombinedSkillDate(int32_t index) {
    const sCombindSkill* skill = CombinedSkill(index);
    if (!skill) return {};
    // Counts the senders after the empty places are gone, so the number fits as the limit of
    // senderIndex in GetCombinedSkillSenderPos.
    return {skill->skill_id, Senders(skill).size()};
}

std::optional<int32_t> GetCombinedSkillSenderPos(int32_t index, int32_t senderIndex) {
    // The list needs a name here because ElementAt returns a pointer into it; a temporary would be
    // destroyed before the position is read.
    const std::vector<int8_t> senders = Senders(CombinedSkill(index));
    const int8_t* position = ElementAt(senders, senderIndex);
    // With stored senders 3, -1, 5, index 1 finds 5 and gives 6, and index 2 finds nothing.
    return position ? std::optional(*position + 1) : std::nullopt;
}

// The skill hits the side opposite its first sender. A damage or an alive flag of -1 marks a missing target.
lua::Results GetCombinedSkillTargetsDate(int32_t index, int32_t slot) {
    constexpr int kHitResult = 0;
    const sCombindSkill* skill = CombinedSkill(index);
    const std::vector<int8_t> senders = Senders(skill);
    // An empty sender list covers two cases: no such skill, so skill may be null and must not be
    // read, and a skill without senders, whose target side can't be told.
    const int8_t* alive = senders.empty() ? nullptr : ElementAt(skill->target_alive, slot);
    // The order of the tests matters: a non-null alive pointer proves that skill is not null, so
    // only after it may the damage be read.
    if (!alive || *alive == -1 || skill->damage == -1) return {};
    // Slots count within one side of six, so a first sender on the player's side moves the target
    // to the enemy's positions. Slot 3 gives 4 when the first sender is 8, and 10 when it is 2.
    return {slot + 1 + (IsOwnSide(senders.front()) ? kLineupSize : 0), kHitResult, skill->damage, *alive};
}

}  // namespace

void RegisterCombatSkillFunctions(ScriptClass& combat) {
    constexpr auto kTargets = &sHeroSkillInfo::targets;
    constexpr auto kRevises = &sHeroSkillInfo::revises;
    combat.def("GetGenSkillNum", "round, action -> count", CountGetter(&sCombatActionData::triggers))
        .describe("The number of general skills that an action sets off beside its hit; 0 for a missing action.");
    // Missing positions and counts read as 0, which no real position can be once one is added. Ids
    // and types use -1 instead, as 0 could be a value of theirs.
    combat
        .def("GetGenSkillSenderPos", "round, action, skillIndex -> senderPos",
             TriggerGetter(0, [](auto& skill) { return skill.sender_pos + 1; }))
        .describe(
            "The position, from 1 (1 to 6 the player's side, 7 to 12 the enemy's; 256 unset), of the member "
            "who sets off that general skill; 0 for a missing one.");
    combat
        .def("GetGenSkillID", "round, action, skillIndex -> genSkillId",
             TriggerGetter(-1, [](auto& skill) { return skill.gen_skill_id; }))
        .describe("The id of a general skill that the action sets off (255 unset); -1 for a missing one.");
    combat
        .def("GetGenSkillTargetNum", "round, action, skillIndex -> targetCount",
             TriggerGetter(0, [](auto& skill) { return CountOf(skill.targets); }))
        .describe("The number of members (at most 6) that the general skill hits; 0 for a missing one.");
    combat
        .def("GetGenSkillReviseNum", "round, action, skillIndex -> reviseCount",
             TriggerGetter(0, [](auto& skill) { return CountOf(skill.revises); }))
        .describe(
            "The number of changes (at most 12) that the general skill makes to members; 0 for a missing "
            "one.");
    // The targets are bare positions, so the reader gets the number itself; the revises are
    // records, from which the next two getters each take one field.
    combat
        .def("GetGenSkillTargetPos", "round, action, skillIndex, entryIndex -> targetPos",
             TriggerEntryGetter(0, kTargets, [](auto position) { return position + 1; }))
        .describe(
            "The position, from 1, of a member that the general skill hits, by index from 0; 0 for a missing "
            "one.");
    combat
        .def("GetGenSkillRevisePos", "round, action, skillIndex, entryIndex -> revisePos",
             TriggerEntryGetter(0, kRevises, [](auto revise) { return revise.pos + 1; }))
        .describe(
            "The position, from 1, of a member that the general skill changes, by index from 0; 0 for a "
            "missing one.");
    // The same four arguments as for GetGenSkillRevisePos give the type of the same change, so a
    // script pairs the two by index.
    combat
        .def("GetGenSkillReviseType", "round, action, skillIndex, entryIndex -> reviseType",
             TriggerEntryGetter(-1, kRevises, [](auto revise) { return revise.type; }))
        .describe("The kind of that change, as the server sends it (meaning not given); -1 for a missing one.");

    combat.def("GetStateNum", "round, action -> count", CountGetter(&sCombatActionData::states))
        .describe("The number of states that an action puts on members; 0 for a missing action.");
    combat.def<GetStateDate>("GetStateDate", "round, action, index -> position, state")
        .describe(
            "A state that the action puts on a member, by index from 0: his position from 1 (256 unset) and "
            "the state's id.");
    combat.def("GetHpReviseNum", "round, action -> count", CountGetter(&sCombatActionData::hpRevises))
        .describe("The number of HP changes beside the hits of an action; 0 for a missing action.");
    combat.def<GetHpReviseDate>("GetHpReviseDate", "round, action, index -> position, value")
        .describe(
            "An HP change beside the hits of the action, by index from 0: the member's position from 1 (0 "
            "unset) and the change.");

    combat.def("GetCombinedSkillNum", "-> count", [] { return Combat().battle.combinedSkills.size(); })
        .describe(
            "The number of combined skills in the battle: skills that several members of one side fire "
            "together.");
    combat.def<GetCombinedSkillDate>("GetCombinedSkillDate", "index -> skillId, senderCount")
        .describe(
            "A combined skill of the battle, by index from 0: its id in the combined skill table and the "
            "number of members who fire it.");
    combat.def<GetCombinedSkillSenderPos>("GetCombinedSkillSenderPos", "index, senderIndex -> senderPos")
        .describe("The position, from 1, of a member who fires that combined skill, by index from 0.");
    combat
        .def<GetCombinedSkillTargetsDate>("GetCombinedSkillTargetsDate",
                                          "index, slot -> targetPos, hitResult, damage, isAlive")
        .describe(
            "What a combined skill does to the member at slot 0 to 5 of the side opposite its first sender: his "
            "position from 1, 0, the skill's damage (one for all) and whether he is still alive. Nothing for a "
            "missing target.");
    // Takes the skill id, the first result of GetCombinedSkillDate, and not the skill's index in
    // the battle. The same holds for the two getters below.
    combat.def("GetCombinedSkillSound", "id -> sound", TextGetter(Table::ComboSkills, kComboSkills["sound"]))
        .describe("The sound of that combined skill, from the combined skill table.");
    combat.def("GetCombinedSkillAction", "id -> action", TextGetter(Table::ComboSkills, kComboSkills["action"]))
        .describe("The action that plays that combined skill, from the combined skill table.");
    combat
        .def("GetCombinedSkillNameImage", "id -> nameImage", TextGetter(Table::ComboSkills, kComboSkills["nameImage"]))
        .describe("The picture of that combined skill's name, from the combined skill table.");
}

}  // namespace tavimor
