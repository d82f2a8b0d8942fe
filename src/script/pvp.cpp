/*
 * Gives scripts the outcome of the last fight against a player and the lists of helpers for such
 * fights. Two helper lists of the same type, one for nearby fights and one for plunders, live in
 * the player's Pvp state; small accessors pick the list, and shared code reads it. A script first
 * requests helpers, then reads the count and the entries once the answer has arrived.
 */
#include "player/pvp.h"

#include <fmt/core.h>

#include "base/clock.h"
#include "base/lists.h"
#include "engine/lua/script_class.h"
#include "player/user_data.h"
#include "protocol/friends.h"
#include "protocol/nearby.h"

// The result of the last fight against a player, and the helpers for such fights.
namespace tavimor {
namespace {

using lua::Results;

// Returned by reference, so that a removal or a new name changes the player's own state and not a
// copy.
PvpHelpers& NearbyHelpers() { return Player<Pvp>().nearbyHelpers; }
PvpHelpers& PlunderHelpers() { return Player<Pvp>().plunderHelpers; }

Results GetPvPFightResult() {
    const sPvpCombatResult& fight = Player<Pvp>().lastResult;
    Results results{fight.kind, fight.result, fight.userId, fight.name, GetUserInfo().name};
    // For PvpKind::None the gain is left out, so 8 values are given in place of 9 and the last
    // three stand one place earlier.
    if (fight.kind != PvpKind::None) results.add(fight.gainValue);
    std::string rewards;
    // Kinds and amounts are joined with a bar after every number: rewards of kind 2, amount 50 and
    // kind 3, amount 1 give "2|50|3|1|". No rewards give an empty text.
    for (const PvpExtraReward& reward : fight.rewards) rewards += fmt::format("{}|{}|", reward.kind, reward.amount);
    return results.add({fight.chipTemplateId, fight.plunderValue, rewards});
}

Results HelperValues(const PvpHelpers& helpers, int32_t index) {
    const PvpHelperInfo* helper = EntryOrFirst(helpers.list, index);
    // EntryOrFirst falls back to the first helper for an index that does not fit, so nothing is
    // given only when there is no entry at all.
    if (!helper) return {};
    return {helper->userId, helper->value1, helper->value2, helper->value3};
}

}  // namespace

void RegisterPvpFunctions(ScriptClass& global) {
    global.def<GetPvPFightResult>("GetPvPFightResult",
                                  "-> kind, outcome, opponentId, opponentName, ownName, gain, valueA, valueB, rewards");

    global.def("RequestLBSHelpers", [] { RequestPvpHelpers(PvpHelperKind::Nearby); })
        .sends({PktCS_ReqPvpHelpers::kId, PktCS_ReqFriendInfo::kId})
        .describe("Asks the server for helpers for a fight with a nearby player, and for the friend list.");
    global.def("GetLBSHelpersCount", "-> count", [] { return CountOf(NearbyHelpers().list); });
    global.def("GetLSBHelperInfoByIndex", "index -> userId, value1, value2, value3",
               [](int32_t index) { return HelperValues(NearbyHelpers(), index); });
    // Changes the list itself, so an index that a script read before the removal may mean another
    // helper afterwards.
    global.def("DeleteLBSHelperByIndex", "index", [](int32_t index) { EraseAt(NearbyHelpers().list, index); });
    global.def("GetLBSHelperName", "-> name", [] { return NearbyHelpers().pickedName; });
    // Worked out anew at every call: a list that arrived at second 1000 and is asked about at 1030
    // gives 30.
    global.def("GetRequestHelperListIntervalTime", "-> seconds",
               [] { return WallSeconds() - Player<Pvp>().nearbyHelpersArrivalTime; });

    global.def("RequestPlunderHelpers", [] { RequestPvpHelpers(PvpHelperKind::Plunder); })
        .sends({PktCS_ReqPvpHelpers::kId, PktCS_ReqFriendInfo::kId})
        .describe("Asks the server for helpers for a plunder, and for the friend list.");
    global.def("GetPlunderHelpersCount", "-> count", [] { return CountOf(PlunderHelpers().list); });
    global.def("GetPlunderHelperInfoByIndex", "index -> userId, value1, value2, value3",
               [](int32_t index) { return HelperValues(PlunderHelpers(), index); });
    global.def("GetPlunderHelperName", "-> name", [] { return PlunderHelpers().pickedName; });
    global.def("SetPlunderHelperName", "name",
               [](std::string_view name) { PlunderHelpers().pickedName = CutName(name); });
}

}  // namespace tavimor
