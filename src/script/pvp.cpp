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

PvpHelpers& NearbyHelpers() { return Player<Pvp>().nearbyHelpers; }
PvpHelpers& PlunderHelpers() { return Player<Pvp>().plunderHelpers; }

Results GetPvPFightResult() {
    const sPvpCombatResult& fight = Player<Pvp>().lastResult;
    Results results{fight.kind, fight.result, fight.userId, fight.name, GetUserInfo().name};
    if (fight.kind != PvpKind::None) results.add(fight.gainValue);
    std::string rewards;
    for (const PvpExtraReward& reward : fight.rewards) rewards += fmt::format("{}|{}|", reward.kind, reward.amount);
    return results.add({fight.chipTemplateId, fight.plunderValue, rewards});
}

Results HelperValues(const PvpHelpers& helpers, int32_t index) {
    const PvpHelperInfo* helper = EntryOrFirst(helpers.list, index);
    if (!helper) return {};
    return {helper->userId, helper->value1, helper->value2, helper->value3};
}

}  // namespace

void RegisterPvpFunctions(ScriptClass& global) {
    global
        .def<GetPvPFightResult>("GetPvPFightResult",
                                "-> kind, outcome, opponentId, opponentName, ownName, gain, valueA, valueB, rewards")
        .describe(
            "The last fight against a player: kind 1 nearby, 2 plunder, 3 arena (0 before any), the outcome, the "
            "opponent's id and name, the player's own name, the gain (gold for a nearby or arena fight, 0 for "
            "plunder; left out while kind is 0), two values of a plunder fight (meaning not given), and the rewards "
            "as a text of \"kind|amount|\" pieces.");

    global.def("RequestLBSHelpers", [] { RequestPvpHelpers(PvpHelperKind::Nearby); })
        .sends({PktCS_ReqPvpHelpers::kId, PktCS_ReqFriendInfo::kId})
        .describe("Asks the server for helpers for a fight with a nearby player, and for the friend list.");
    global.def("GetLBSHelpersCount", "-> count", [] { return CountOf(NearbyHelpers().list); })
        .describe("The number of helpers for nearby fights, from the answer to RequestLBSHelpers.");
    global
        .def("GetLSBHelperInfoByIndex", "index -> userId, value1, value2, value3",
             [](int32_t index) { return HelperValues(NearbyHelpers(), index); })
        .describe(
            "A helper for nearby fights by index (outside the list: helper 0): his user id and three values "
            "(meaning not given).");
    global.def("DeleteLBSHelperByIndex", "index", [](int32_t index) { EraseAt(NearbyHelpers().list, index); })
        .describe("Removes the helper for nearby fights at that index; a bad index does nothing.");
    global.def("GetLBSHelperName", "-> name", [] { return NearbyHelpers().pickedName; })
        .describe("The name of the helper picked for the last revenge with a helper; \"\" after one without.");
    global
        .def("GetRequestHelperListIntervalTime", "-> seconds",
             [] { return WallSeconds() - Player<Pvp>().nearbyHelpersArrivalTime; })
        .describe("The seconds since the helpers for nearby fights last arrived (since 1970 before any).");

    global.def("RequestPlunderHelpers", [] { RequestPvpHelpers(PvpHelperKind::Plunder); })
        .sends({PktCS_ReqPvpHelpers::kId, PktCS_ReqFriendInfo::kId})
        .describe("Asks the server for helpers for a plunder, and for the friend list.");
    global.def("GetPlunderHelpersCount", "-> count", [] { return CountOf(PlunderHelpers().list); })
        .describe("The number of plunder helpers, from the answer to RequestPlunderHelpers.");
    global
        .def("GetPlunderHelperInfoByIndex", "index -> userId, value1, value2, value3",
             [](int32_t index) { return HelperValues(PlunderHelpers(), index); })
        .describe(
            "A plunder helper by index (outside the list: helper 0): his user id and three values (meaning "
            "not given).");
    global.def("GetPlunderHelperName", "-> name", [] { return PlunderHelpers().pickedName; })
        .describe("The name of the plunder helper picked for the fight; \"\" when none was.");
    global
        .def("SetPlunderHelperName", "name", [](std::string_view name) { PlunderHelpers().pickedName = CutName(name); })
        .describe("Sets the plunder helper's name, cut to 16 bytes.");
}

}  // namespace tavimor
