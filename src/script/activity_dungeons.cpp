#include "player/activity_dungeons.h"

#include "engine/lua/script_class.h"
#include "protocol/dungeons.h"

namespace tavimor {
namespace {

const ActivityDungeons& Model() { return Player<ActivityDungeons>(); }

lua::Results GetItemById(int32_t id) {
    const EventFbInfo* dungeon = Model().GetActivityFbInfoItemByFbId(id);
    if (!dungeon) return {};
    return {dungeon->fbId,         dungeon->name,        dungeon->activityState, Model().SecondsLeft(*dungeon),
            dungeon->nodes.size(), dungeon->eventFbParam};
}

lua::Results GetNodeInfo(int32_t dungeonId, int32_t position) {
    const EventFbNodeInfo* node = Model().GetActivityFbNodeInfo(dungeonId, position);
    if (!node) return {};
    return {node->nodeId, node->name, node->eventNodeParam, node->nodeState, node->nodeStateValue};
}

}  // namespace

void RegisterActivityDungeonFunctions(ScriptClass& global) {
    global.def("GetActivityFbInfoCount", "-> count", [] { return Model().GetActivityFbInfoCount(); })
        .describe(
            "The number of activity dungeons, from the server's answer at login; it and each later state "
            "answer raise GED_ACTIVITYFB_STATUS_UPDATE_SUCCESS.");
    global
        .def("GetActivityFbInfoItemByIndex",
             "position -> fbId, name, activityState, secondsLeft, nodeCount, eventFbParam",
             [](int32_t rank) { return GetItemById(Model().GetActivityFbIdIndexByOrder(rank)); })
        .describe(
            "The activity dungeon at that position of the screen's order (running ones, state 1, first, each group "
            "by seconds left): its id, name, state, the seconds left now, its number of nodes and a value for the "
            "scripts (meaning not given).");
    global
        .def<GetItemById>("GetActivityFbInfoItemByFbId",
                          "fbId -> fbId, name, activityState, secondsLeft, nodeCount, eventFbParam")
        .describe("The values of GetActivityFbInfoItemByIndex for the activity dungeon with that id.");
    global
        .def<GetNodeInfo>("GetActivityFbNodeInfoByFbId",
                          "fbId, position -> nodeId, name, eventNodeParam, nodeState, nodeStateValue")
        .describe(
            "A node of the activity dungeon with that id, by position from 0: its id, name, and three values "
            "for the scripts (meaning not given), the last two of which the state answers update.");
    global.def<RequestUpdateActivityFbInfo>("RequestUpdateActivityFbInfo")
        .sends({PktCS_ReqEventfbcomstate::kId})
        .describe("Asks the server for the states of the activity dungeons.");
}

}  // namespace tavimor
