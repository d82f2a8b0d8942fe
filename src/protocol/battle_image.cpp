#include "protocol/battle_image.h"

#include <algorithm>

namespace tavimor {
namespace {

// Sends the count of `list`, then has `allSlots` send the list at its full capacity. A count beyond the capacity is
// refused, and the list then left at its capacity.
void CountedSlots(auto& wire, auto& list, size_t capacity, auto allSlots) {
    auto count = static_cast<uint8_t>(list.size());
    list.resize(capacity);
    wire(NAMED(AtMost(count, static_cast<uint8_t>(capacity))));
    allSlots();
    list.resize(std::min<size_t>(count, capacity));
}

void CountedSlots(auto& wire, auto& list, size_t capacity) {
    CountedSlots(wire, list, capacity, [&] { wire(NAMED(list)); });
}

void ImageFields(auto& wire, Combined_Skill_t& skill) {
    wire(NAMED(skill.sender_pos, skill.target_alive, skill.damage, skill.skill_id));
}

void ImageFields(auto& wire, Combat_Action_t::trigger_info& trigger) {
    wire(NAMED(trigger.sender_pos, trigger.gen_skill_id));
    CountedSlots(wire, trigger.targets, kLineupSize);
    CountedSlots(wire, trigger.revises, kMaxBattleMembers, [&] {
        for (auto& revise : trigger.revises) wire(NAMED(revise.pos));
        for (auto& revise : trigger.revises) wire(NAMED(revise.type));
    });
}

void ImageFields(auto& wire, Combat_Action_t& action) {
    wire(NAMED(action.skill_id, action.sender_pos));
    CountedSlots(wire, action.targets, kLineupSize);
    wire(NAMED(action.extra_target_flag, action.extra_target));
    CountedSlots(wire, action.trigger_data, kMaxBattleMembers, [&] {
        for (auto& trigger : action.trigger_data) ImageFields(wire, trigger);
    });
    CountedSlots(wire, action.states, Combat_Action_t::kMaxStates);
    CountedSlots(wire, action.hp_revises, kMaxBattleMembers);
    CountedSlots(wire, action.anger_changes, kMaxBattleMembers);
}

// The one list whose count follows its slots.
void ImageFields(auto& wire, ComBat_Round_t& round) {
    auto count = static_cast<uint8_t>(round.actions.size());
    round.actions.resize(ComBat_Round_t::kMaxActions);
    for (auto& action : round.actions) ImageFields(wire, action);
    wire(NAMED(count));
    round.actions.resize(count);
}

// Holds a copy of its own: even writing grows the lists to their capacity for a while.
struct BattleImage {
    Combat_Unit_Data battle;

    void fields(auto& wire) {
        wire(NAMED(battle.result, battle.scene_id));
        CountedSlots(wire, battle.combined_skills, Combat_Unit_Data::kMaxCombinedSkills, [&] {
            for (auto& skill : battle.combined_skills) ImageFields(wire, skill);
        });
        CountedSlots(wire, battle.rounds, Combat_Unit_Data::kMaxRounds, [&] {
            for (auto& round : battle.rounds) ImageFields(wire, round);
        });
        CountedSlots(wire, battle.members, kMaxBattleMembers);
    }
};

// The wire form has the same bounds, and checks them all.
WireResult CheckBounds(const Combat_Unit_Data& battle) {
    Bytes wireForm;
    return WriteRecord(wireForm, battle);
}

}  // namespace

std::optional<Combat_Unit_Data> ReadBattleImage(ByteView file) {
    if (file.size() < kBattleImageSize) {
        // A short file fills the start of a cleared battle.
        Bytes whole;
        BattleImage cleared;
        if (!WriteRecord(whole, cleared)) return std::nullopt;
        std::copy(file.begin(), file.end(), whole.begin());
        return ReadBattleImage(whole);
    }
    BattleImage image;
    if (!ReadRecord(file.first(kBattleImageSize), image)) return std::nullopt;
    if (!CheckBounds(image.battle)) return std::nullopt;
    return std::move(image.battle);
}

WireResult WriteBattleImage(Bytes& out, const Combat_Unit_Data& battle) {
    if (WireResult bounded = CheckBounds(battle); !bounded) return bounded;
    BattleImage image{battle};
    return WriteRecord(out, image);
}

}  // namespace tavimor
