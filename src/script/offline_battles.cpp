/*
 * Lets the tutorial's script run battles without the server: it sets the offline flag in the
 * session, loads a battle from the package and fills in the rewards to be shown. The rewards share
 * one object in the combat results. AddRewardCardData has to come before AddRewardEquipmentData,
 * because it starts that object afresh and would wipe equipment set earlier.
 */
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
    // Assigning an empty reward clears the values, cards and equipment in one step, and the
    // reference then leads to the cleared object.
    sCombatReward& reward = Combat().results.reward = {};
    reward.values = {first, second};
    // Count 3 with the ids 10 and 20 adds 10, 20 and 0. A count of 300 stops at kMaxRewardCards,
    // and a count of 0 or less adds no card.
    for (int i = 0; i < count && i < kMaxRewardCards; ++i) reward.cards.push_back(ids.find<int32_t>(i).value_or(0));
}

// A bad argument leaves the ids before it added.
void AddRewardEquipmentData(int32_t count, lua::Rest ids) {
    // Works on the equipment list in place and leaves the cards and values as they are. A second
    // call replaces the list instead of adding to it, and count 0 just empties it.
    std::vector<int32_t>& equipment = Combat().results.reward.equipment;
    equipment.clear();
    // Unlike the cards above, a missing id is not read as 0: with count 3 and two ids, the third
    // turn raises the error when both are already in the list.
    for (int i = 0; i < count; ++i) equipment.push_back(*ids.get<int32_t>(i));
}

}  // namespace

void RegisterOfflineBattleFunctions(ScriptClass& global) {
    global.def("SetOffLineCombat", "isOffline", [](bool offline) { Session().offLineCombat = offline; })
        .describe("Marks the next battles as the tutorial's own, which no server computes.");
    global.def("IsOffLineCombat", "-> isOffline", [] { return Session().offLineCombat; })
        .describe("Whether battles are the tutorial's own (see SetOffLineCombat).");
    global.def<SetCombatUnitData>("SetCombatUnitData", "number")
        .describe(
            "Loads one of the tutorial's three battles that the package ships (1, 2, any other number the third) "
            "with the tutorial's own cards, and raises GED_COMABT_DATA_INITED. It neither clears earlier playback "
            "nor changes the game state; a battle missing from the package loads nothing.");
    global.def<AddRewardCardData>("AddRewardCardData", "first, second, count, templateIds...")
        .describe(
            "Starts the rewards shown after a tutorial battle afresh, with two numbers for the scripts (meaning not "
            "given) and count cards of those template ids; a missing id is 0, and ids past the 255th are left out.");
    global.def<AddRewardEquipmentData>("AddRewardEquipmentData", "count, templateIds...")
        .describe(
            "Sets the equipment shown among the rewards after a tutorial battle: count template ids. A "
            "missing id raises an error and keeps those before it.");
}

}  // namespace tavimor
