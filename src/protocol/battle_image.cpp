#include "protocol/battle_image.h"

#include <algorithm>
#include <cstdint>

namespace tavimor {
namespace {

// The image holds every slot of a list, also those beyond its count, which the game never reads. A count beyond its
// slots refuses the battle where the game reads it and is left alone where it does not, so each of these answers
// whether it met one, and a list heeds only the answers of the slots that it uses.
constexpr size_t kNoSlot = SIZE_MAX;

// Sends each slot of `list` through `send`, which answers whether the slot holds a count beyond its slots, and answers
// the first that does, or kNoSlot.
size_t FirstOverfull(auto& list, auto send) {
    size_t first = kNoSlot;
    for (size_t index = 0; index < list.size(); ++index) {
        if (send(list[index])) first = std::min(first, index);
    }
    return first;
}

// Sends the count of `list`, then has `allSlots` send the list at its full capacity and answer the first slot that
// holds a count beyond its slots, or kNoSlot. Answers whether this count is beyond the capacity, or one in a used slot.
bool CountedSlots(auto& wire, auto& list, size_t capacity, auto allSlots) {
    auto count = static_cast<uint8_t>(list.size());
    list.resize(capacity);
    wire(NAMED(count));
    const size_t firstOverfull = allSlots();
    list.resize(std::min<size_t>(count, capacity));
    return count > capacity || firstOverfull < list.size();
}

bool CountedSlots(auto& wire, auto& list, size_t capacity) {
    return CountedSlots(wire, list, capacity, [&] {
        wire(NAMED(list));
        return kNoSlot;
    });
}

void ImageFields(auto& wire, Combined_Skill_t& skill) {
    wire(NAMED(skill.sender_pos, skill.target_alive, skill.damage, skill.skill_id));
}

bool ImageFields(auto& wire, Combat_Action_t::trigger_info& trigger) {
    wire(NAMED(trigger.sender_pos, trigger.gen_skill_id));
    const bool targets = CountedSlots(wire, trigger.targets, kLineupSize);
    const bool revises = CountedSlots(wire, trigger.revises, kMaxBattleMembers, [&] {
        for (auto& revise : trigger.revises) wire(NAMED(revise.pos));
        for (auto& revise : trigger.revises) wire(NAMED(revise.type));
        return kNoSlot;
    });
    return targets || revises;
}

bool ImageFields(auto& wire, Combat_Action_t& action) {
    wire(NAMED(action.skill_id, action.sender_pos));
    bool overfull = CountedSlots(wire, action.targets, kLineupSize);
    wire(NAMED(action.extra_target_flag, action.extra_target));
    overfull |= CountedSlots(wire, action.trigger_data, kMaxBattleMembers, [&] {
        return FirstOverfull(action.trigger_data, [&](auto& trigger) { return ImageFields(wire, trigger); });
    });
    overfull |= CountedSlots(wire, action.states, Combat_Action_t::kMaxStates);
    overfull |= CountedSlots(wire, action.hp_revises, kMaxBattleMembers);
    overfull |= CountedSlots(wire, action.anger_changes, kMaxBattleMembers);
    return overfull;
}

// The one list whose count follows its slots.
bool ImageFields(auto& wire, ComBat_Round_t& round) {
    auto count = static_cast<uint8_t>(round.actions.size());
    round.actions.resize(ComBat_Round_t::kMaxActions);
    const size_t firstOverfull = FirstOverfull(round.actions, [&](auto& action) { return ImageFields(wire, action); });
    wire(NAMED(count));
    round.actions.resize(std::min<size_t>(count, ComBat_Round_t::kMaxActions));
    return count > ComBat_Round_t::kMaxActions || firstOverfull < round.actions.size();
}

// Holds a copy of its own: even writing grows the lists to their capacity for a while.
struct BattleImage {
    Combat_Unit_Data battle;
    // A count that the battle uses is beyond its slots.
    bool overfull = false;

    void fields(auto& wire) {
        wire(NAMED(battle.result, battle.scene_id));
        overfull = CountedSlots(wire, battle.combined_skills, Combat_Unit_Data::kMaxCombinedSkills, [&] {
            for (auto& skill : battle.combined_skills) ImageFields(wire, skill);
            return kNoSlot;
        });
        overfull |= CountedSlots(wire, battle.rounds, Combat_Unit_Data::kMaxRounds, [&] {
            return FirstOverfull(battle.rounds, [&](auto& round) { return ImageFields(wire, round); });
        });
        overfull |= CountedSlots(wire, battle.members, kMaxBattleMembers);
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
    if (!ReadRecord(file.first(kBattleImageSize), image) || image.overfull) return std::nullopt;
    return std::move(image.battle);
}

WireResult WriteBattleImage(Bytes& out, const Combat_Unit_Data& battle) {
    if (WireResult bounded = CheckBounds(battle); !bounded) return bounded;
    BattleImage image{battle};
    return WriteRecord(out, image);
}

}  // namespace tavimor
