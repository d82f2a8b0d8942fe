#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/inline_lists.h"
#include "protocol/battle_record.h"
#include "protocol/drops.h"

// A finished battle in the form in which the battle screen replays it. Nothing here simulates anything. Positions are
// wider than on the wire because scripts that build a battle may use any number.
namespace tavimor {

// Scripts see these numbers.
enum class CombatType : int32_t { Dungeon = 0, Crusade = 2, Plunder = 3, Nearby = 5, Arena = 7 };

struct CombatBaseData {
    CombatType combat_type = CombatType::Dungeon;
    int32_t scene_id = -1;
    int32_t scene_round = 0;
    int32_t scene_round_count = 0;
    int32_t team_relive_max = 0;
    int32_t team_destroy_count = 0;
    bool enemy_destroyed = false;
};

struct sMemberInfo {
    int32_t pos = -1;
    card_id_t cardId;
    int32_t templateId = -1;
    int32_t hp = 0;  // at the start, like the anger
    int32_t max_hp = 0;
    int32_t anger = 0;
    int32_t max_anger = 0;
    // Only the scripts know what these mean.
    int32_t info_byte = 0;
    int32_t info_value = 0;
    int32_t info_flag = 1;
};

constexpr bool IsOwnSide(int32_t position) { return position >= 0 && position < static_cast<int32_t>(kLineupSize); }

struct sHitTarget {
    int32_t pos = -1;
    int32_t hit_value = 0;
    int32_t hp_change = -1;
    bool alive = true;
};

using sHeroSkillInfo = Combat_Action_t::trigger_info;
using sStateInfo = Combat_Action_t::state_info;
using sHpRevise = Combat_Action_t::hp_revise_info;
using sAnger = Combat_Action_t::anger_change_info;
using sCombindSkill = Combined_Skill_t;
using sCombatDrop = DropPos;

// The lists are those of the record, so that loading one copies them whole. A script may give an action more targets
// than a record can.
struct sCombatActionData {
    int32_t sender_pos = -1;
    int32_t skillType = -1;
    int32_t skill_id = -1;
    SmallList<sHitTarget, kLineupSize> targets;
    decltype(Combat_Action_t::trigger_data) triggers;
    decltype(Combat_Action_t::states) states;
    decltype(Combat_Action_t::hp_revises) hpRevises;
    decltype(Combat_Action_t::anger_changes) angerChanges;
};

using sCombatRound = std::vector<sCombatActionData>;

// What a battle yields beyond what the enemies drop on the field.
struct BeforeDropTotals {
    int32_t gold = 0;
    int32_t cards = 0;
    int32_t equipment = 0;
    int32_t chips = 0;
    int32_t equipChips = 0;
    int32_t expendables = 0;
    int32_t stones = 0;
};

struct PlaybackStore {
    // Both replace what they load.
    void PushCombatData(std::span<const ComBat_Round_t> battleRounds);
    void SetDropData(const Dropout_Notify_t& notice);

    // For battles that a script builds. Each goes to the end, and is dropped when it has nowhere to go.
    void PushCombatActionData(sCombatActionData action);
    void PushCombatHitTarget(const sHitTarget& target);

    // Null when there is none.
    const sCombatActionData* GetActionData(int32_t round, int32_t action) const;
    const sMemberInfo* GetMemberInfoByPos(int32_t position) const;

    CombatBaseData base;
    std::vector<sMemberInfo> members;  // in the order given, not by position
    std::vector<sCombindSkill> combinedSkills;
    std::vector<sCombatRound> rounds;
    std::array<sCombatDrop, kLineupSize> drops;
    BeforeDropTotals beforeDrop;
};

// The first entry of a list that concerns a position; null when none does.
auto FirstAt(const auto& entries, int32_t position) -> decltype(std::data(entries)) {
    for (const auto& entry : entries) {
        if (entry.pos == position) return &entry;
    }
    return nullptr;
}

}  // namespace tavimor
