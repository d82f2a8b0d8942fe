#include "combat/dispatcher.h"
#include "combat/loading.h"
#include "engine/lua/script_class.h"
#include "player/session.h"

// The tutorial's battles, which no server computes, and the rewards that its script makes up for them.
namespace tavimor {
namespace {

// Ids that are left out read as 0. No statement has more entries than this.
constexpr int32_t kMaxRewardCards = SweepStatement::kMaxDrops;

void AddRewardCardData(int32_t first, int32_t second, lua::Untested<int32_t> count, lua::Rest ids) {
    sCombatReward& reward = Combat().results.reward = {};
    reward.values = {first, second};
    for (int i = 0; i < count && i < kMaxRewardCards; ++i) reward.cards.push_back(ids.find<int32_t>(i).value_or(0));
}

// A bad argument leaves the ids before it added.
void AddRewardEquipmentData(int32_t count, lua::Rest ids) {
    std::vector<int32_t>& equipment = Combat().results.reward.equipment;
    equipment.clear();
    for (int i = 0; i < count; ++i) equipment.push_back(*ids.get<int32_t>(i));
}

}  // namespace

void RegisterOfflineBattleFunctions(ScriptClass& global) {
    global.def("SetOffLineCombat", "isOffline", [](bool offline) { Session().offLineCombat = offline; });
    global.def("IsOffLineCombat", "-> isOffline", [] { return Session().offLineCombat; });
    global.def<SetCombatUnitData>("SetCombatUnitData", "number");
    global.def<AddRewardCardData>("AddRewardCardData", "first, second, count, templateIds...");
    global.def<AddRewardEquipmentData>("AddRewardEquipmentData", "count, templateIds...");
}

}  // namespace tavimor
