#pragma once

// A battle as the server computed it, for the client to play back. Positions 0 to 5 are the
// player's side, 6 to 11 the enemy's.

#include "protocol/ids.h"

namespace tavimor {

inline constexpr size_t kMaxBattleMembers = 12;

// A skill that several members of one side cast together.
struct Combined_Skill_t {
    int32_t damage = 0;  // to each target
    int32_t skill_id = -1;
    std::array<int8_t, kLineupSize> sender_pos{-1, -1, -1, -1, -1, -1};
    std::array<int8_t, kLineupSize> target_alive{1, 1, 1, 1, 1, 1};

    constexpr void fields(auto& wire) { wire(NAMED(damage, skill_id, sender_pos, target_alive)); }
};
static_assert(WireSizeOf<Combined_Skill_t>() == 20);

// One action of one member.
struct Combat_Action_t {
    static constexpr size_t kMaxStates = 48;

    struct Target_t {
        uint8_t pos = 0xFF;
        uint8_t hit_value = 0;
        uint8_t alive = 1;
        int32_t hp_change = 0;  // damage is negative
        constexpr void fields(auto& wire) { wire(NAMED(pos, hit_value, alive, hp_change)); }
    };

    struct revise_info {
        uint8_t pos = 0;
        uint8_t type = 0;
        constexpr void fields(auto& wire) { wire(NAMED(pos, type)); }
    };

    // A general skill that the action set off.
    struct trigger_info {
        uint8_t sender_pos = 0;
        uint8_t gen_skill_id = 0;
        BoundedList<uint8_t, kLineupSize> targets;
        BoundedList<revise_info, kMaxBattleMembers> revises;
        void fields(auto& wire) {
            wire(NAMED(sender_pos, gen_skill_id, List<uint8_t>(targets), List<uint8_t>(revises)));
        }
    };

    struct state_info {
        uint8_t pos = 0;
        uint8_t state = 0;
        constexpr void fields(auto& wire) { wire(NAMED(pos, state)); }
    };

    struct hp_revise_info {
        uint8_t pos = 0;
        int32_t value = 0;  // added to the HP
        constexpr void fields(auto& wire) { wire(NAMED(pos, value)); }
    };

    struct anger_change_info {
        uint8_t pos = 0;
        uint16_t anger = 0;  // the new value, not a change
        constexpr void fields(auto& wire) { wire(NAMED(pos, anger)); }
    };

    // Each list has room for its most inside the action, so that a battle of hundreds of actions decodes without an
    // allocation per list.
    uint32_t skill_id = 0xFFFFFFFF;
    uint8_t sender_pos = 0xFF;
    BoundedList<Target_t, kLineupSize> targets;
    uint8_t extra_target_flag = 0;
    Target_t extra_target;  // carried, never played back
    BoundedList<trigger_info, kMaxBattleMembers> trigger_data;
    BoundedList<state_info, kMaxStates> states;
    BoundedList<hp_revise_info, kMaxBattleMembers> hp_revises;
    BoundedList<anger_change_info, kMaxBattleMembers> anger_changes;

    void fields(auto& wire) {
        wire(NAMED(skill_id, sender_pos, List<uint8_t>(targets), extra_target_flag));
        if (extra_target_flag == 1) wire(NAMED(extra_target));
        wire(NAMED(List<uint8_t>(trigger_data), List<uint8_t>(states)));
        wire(NAMED(List<uint8_t>(hp_revises), List<uint8_t>(anger_changes)));
    }
};
static_assert(WireSizeOf<Combat_Action_t::Target_t>() == 7);
static_assert(WireSizeOf<Combat_Action_t::state_info>() == 2);
static_assert(WireSizeOf<Combat_Action_t::hp_revise_info>() == 5);
static_assert(WireSizeOf<Combat_Action_t::anger_change_info>() == 3);

struct ComBat_Round_t {
    static constexpr size_t kMaxActions = 24;

    std::vector<Combat_Action_t> actions;

    void fields(auto& wire) { wire(NAMED(List<uint8_t>(actions, kMaxActions))); }
};

// A member as the battle begins.
struct Combat_Member_t {
    uint8_t pos = 0xFF;
    int32_t card_id = -1;  // for an enemy, the card template
    int32_t server_id = -1;
    int32_t info_value = 0;
    int32_t hp = 0;
    int32_t max_hp = 0;
    uint8_t info_byte = 0;
    uint8_t info_flag = 1;
    uint16_t anger = 0;
    uint16_t max_anger = 0;

    constexpr void fields(auto& wire) {
        wire(NAMED(pos, card_id, server_id, info_value, hp, max_hp));
        wire(NAMED(info_byte, info_flag, anger, max_anger));
    }
};
static_assert(WireSizeOf<Combat_Member_t>() == 27);

struct Combat_Unit_Data {
    static constexpr size_t kMaxCombinedSkills = 99;
    static constexpr size_t kMaxRounds = 30;

    int8_t result = -1;  // 1: the enemy side was destroyed
    uint8_t scene_id = 0xFF;
    std::vector<Combined_Skill_t> combined_skills;
    std::vector<ComBat_Round_t> rounds;
    std::vector<Combat_Member_t> members;

    void fields(auto& wire) {
        wire(NAMED(result, scene_id, Count<uint8_t>(combined_skills, kMaxCombinedSkills)));
        wire(NAMED(Count<uint8_t>(rounds, kMaxRounds), Count<uint8_t>(members, kMaxBattleMembers)));
        wire(NAMED(combined_skills, rounds, members));
    }
};

}  // namespace tavimor
