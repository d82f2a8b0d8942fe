#include "protocol/battle_image.h"

#include <algorithm>

#include "base/check.h"

namespace tavimor {
namespace {

// Sends the count of `list`, then has `allSlots` send the list at its full capacity.
template <class T>
void CountedSlots(auto& wire, std::vector<T>& list, size_t capacity, auto allSlots) {
    auto count = static_cast<uint8_t>(list.size());
    list.resize(capacity);
    wire(NAMED(count));
    allSlots();
    list.resize(UsedSlots(count, capacity));
}

void ImageFields(auto& wire, Combined_Skill_t& skill) {
    wire(NAMED(skill.sender_pos, skill.target_alive, skill.damage, skill.skill_id));
}

void ImageFields(auto& wire, Combat_Action_t::trigger_info& trigger) {
    wire(NAMED(trigger.sender_pos, trigger.gen_skill_id, SlotList<uint8_t, kLineupSize>(trigger.targets)));
    CountedSlots(wire, trigger.revises, kMaxBattleMembers, [&] {
        for (auto& revise : trigger.revises) wire(NAMED(revise.pos));
        for (auto& revise : trigger.revises) wire(NAMED(revise.type));
    });
}

void ImageFields(auto& wire, Combat_Action_t& action) {
    wire(NAMED(action.skill_id, action.sender_pos, SlotList<uint8_t, kLineupSize>(action.targets)));
    wire(NAMED(action.extra_target_flag, action.extra_target));
    CountedSlots(wire, action.trigger_data, kMaxBattleMembers, [&] {
        for (auto& trigger : action.trigger_data) ImageFields(wire, trigger);
    });
    wire(NAMED(SlotList<uint8_t, Combat_Action_t::kMaxStates>(action.states)));
    wire(NAMED(SlotList<uint8_t, kMaxBattleMembers>(action.hp_revises)));
    wire(NAMED(SlotList<uint8_t, kMaxBattleMembers>(action.anger_changes)));
}

// The one list whose count follows its slots.
void ImageFields(auto& wire, ComBat_Round_t& round) {
    auto count = static_cast<uint8_t>(round.actions.size());
    round.actions.resize(ComBat_Round_t::kMaxActions);
    for (auto& action : round.actions) ImageFields(wire, action);
    wire(NAMED(count));
    round.actions.resize(UsedSlots(count, ComBat_Round_t::kMaxActions));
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
        wire(NAMED(SlotList<uint8_t, kMaxBattleMembers>(battle.members)));
    }
};

}  // namespace

Combat_Unit_Data ReadBattleImage(ByteView file) {
    Bytes completed;
    if (file.size() < kBattleImageSize) {
        const WireResult written = WriteBattleImage(completed, {});
        TAVIMOR_CHECK(written.error.empty());
        std::copy(file.begin(), file.end(), completed.begin());
        file = completed;
    }
    BattleImage image;
    const WireResult read = ReadRecord(file.first(kBattleImageSize), image);
    TAVIMOR_CHECK(read.error.empty());
    return std::move(image.battle);
}

WireResult WriteBattleImage(Bytes& out, const Combat_Unit_Data& battle) {
    // The wire form has the same bounds, and checks them all.
    Bytes wireForm;
    if (WireResult bounded = WriteRecord(wireForm, battle); !bounded) return bounded;
    BattleImage image{battle};
    return WriteRecord(out, image);
}

}  // namespace tavimor
