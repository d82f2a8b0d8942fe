#pragma once

#include <array>

#include "combat/playback.h"

namespace tavimor {

struct sMemberCombatAttr {
    int32_t hp = 0;
    int32_t anger = 0;
    bool alive = false;
};

// Every member's state after every action, worked out once so that the screen can show any point of the replay.
class MemberAttributes {
public:
    void InitMemberRoundAttr(const PlaybackStore& battle);
    void Invalidate() { valid_ = false; }

    // Works the table out first if need be. Null outside the largest possible battle; zeros for an action that this
    // one does not have.
    const sMemberCombatAttr* GetMemberRoundAttr(const PlaybackStore& battle, int32_t position, int32_t round,
                                                int32_t action);

private:
    using Field = std::array<sMemberCombatAttr, kMaxBattleMembers>;

    Field* After(int32_t round, int32_t action);

    std::array<std::array<Field, ComBat_Round_t::kMaxActions>, Combat_Unit_Data::kMaxRounds> table_;
    bool valid_ = false;
};

}  // namespace tavimor
