// Decoding and loading the largest battle record that the wire can carry.
#include "allocations.h"
#include "base/check.h"
#include "combat/loading.h"
#include "figures.h"
#include "protocol/combat.h"

namespace tavimor {
namespace {

// Fills each list of one action up to the limit that the constants give. The nested lists count as
// well: every entry of trigger_data carries kLineupSize targets and kMaxBattleMembers revises, so
// the size grows with the product of the limits.
Combat_Action_t LargestAction() {
    Combat_Action_t action{.skill_id = 1, .sender_pos = 0, .extra_target_flag = 1};
    for (uint8_t position = 0; position < kLineupSize; ++position) action.targets.push_back({position, 0, 1, -1});
    for (uint8_t position = 0; position < kMaxBattleMembers; ++position) {
        action.trigger_data.push_back({position, 1, decltype(sHeroSkillInfo::targets)(kLineupSize),
                                       decltype(sHeroSkillInfo::revises)(kMaxBattleMembers)});
        action.hp_revises.push_back({position, 1});
        action.anger_changes.push_back({position, 1});
    }
    action.states.resize(Combat_Action_t::kMaxStates);
    return action;
}

Bytes LargestAnswer() {
    PktSC_AckCombat answer;
    answer.battle.combined_skills.resize(Combat_Unit_Data::kMaxCombinedSkills);
    // One action is built, then copied into kMaxActions places of a round, and that round into
    // kMaxRounds.
    answer.battle.rounds.assign(Combat_Unit_Data::kMaxRounds,
                                {std::vector(ComBat_Round_t::kMaxActions, LargestAction())});
    for (uint8_t position = 0; position < kMaxBattleMembers; ++position)
        answer.battle.members.push_back({.pos = position, .hp = 900, .max_hp = 900});
    Bytes body;
    // The record must encode in full, or the figures would describe a smaller one.
    TAVIMOR_CHECK(static_cast<bool>(answer.snd(body)));
    return body;
}

}  // namespace
}  // namespace tavimor

int main() {
    using namespace tavimor;
    constexpr double kFramesPerSecond = 38;
    // A load sizes each list of the record and of the store once, some sixty; the lists inside an action take none.
    constexpr size_t kAllocationsBound = 100;
    const Bytes body = LargestAnswer();
    // Decodes into a new answer on each call, so that no run profits from lists that an earlier
    // one has already grown.
    const auto load = [&] {
        PktSC_AckCombat answer;
        TAVIMOR_CHECK(static_cast<bool>(answer.rcv(body)));
        LoadDungeonCombat(answer);
    };
    const double seconds = bench::SecondsPerCall(load);
    // Seconds times frames per second gives the share of a frame that a load takes: at 38 frames
    // the bound of 0.1 is about 2.6 ms.
    bench::Report("battle_load_frames", seconds * kFramesPerSecond, 0.1);
    bench::Report("battle_load_allocations", static_cast<double>(bench::AllocationsDuring(load)), kAllocationsBound);
}
