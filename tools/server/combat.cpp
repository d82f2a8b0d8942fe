/*
 * Plays out a whole battle at once and returns the record of it. Fight copies the members into the
 * record before the first round, so the record keeps their starting health while the rounds wear
 * down its own copy.
 */
#include "server/combat.h"

#include <algorithm>

namespace tavimor::server {
namespace {

// The position alone decides the side: those below kLineupSize are the player's, the rest the
// enemy's.
bool IsEnemy(const Combat_Member_t& member) { return member.pos >= kLineupSize; }

Combat_Member_t* FirstStanding(std::vector<Combat_Member_t>& members, bool enemy) {
    const auto found = std::ranges::find_if(
        members, [enemy](const Combat_Member_t& member) { return member.hp > 0 && IsEnemy(member) == enemy; });
    return found == members.end() ? nullptr : &*found;
}

Combat_Action_t Strike(const Combat_Member_t& attacker, Combat_Member_t& target) {
    // Whole division: 330 of full health strikes for 82. The target's health may drop below zero,
    // which is why standing is tested as hp > 0.
    const int32_t damage = attacker.max_hp / 4;
    target.hp -= damage;
    return {.sender_pos = attacker.pos, .targets = {{.pos = target.pos, .alive = target.hp > 0, .hp_change = -damage}}};
}

ComBat_Round_t FightRound(std::vector<Combat_Member_t>& members) {
    ComBat_Round_t round;
    for (const Combat_Member_t& member : members) {
        // Strikes land at once on the list being walked, so a member felled earlier in the round
        // no longer strikes. The target is null once the other side has fallen.
        Combat_Member_t* target = FirstStanding(members, !IsEnemy(member));
        if (member.hp > 0 && target) round.actions.push_back(Strike(member, *target));
    }
    return round;
}

}  // namespace

Combat_Unit_Data Fight(std::vector<Combat_Member_t> members) {
    Combat_Unit_Data record{.members = members};
    while (record.rounds.size() < record.kMaxRounds && FirstStanding(members, true) && FirstStanding(members, false))
        record.rounds.push_back(FightRound(members));
    // Won when no enemy stands. Running out of rounds with an enemy still up is a loss.
    record.result = !FirstStanding(members, true);
    return record;
}

}  // namespace tavimor::server
