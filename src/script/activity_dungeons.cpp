/*
 * Lets scripts read the activity dungeons and ask the server for their states. The getters only
 * read the ActivityDungeons model, so a script sees new states once an answer has changed the
 * model; an unknown dungeon or node gives no values at all. Values go out by position, in the
 * order that the registration strings name.
 */
#include "player/activity_dungeons.h"

#include "engine/lua/script_class.h"
#include "protocol/dungeons.h"

namespace tavimor {
namespace {

const ActivityDungeons& Model() { return Player<ActivityDungeons>(); }

lua::Results GetItemById(int32_t id) {
    const EventFbInfo* dungeon = Model().GetActivityFbInfoItemByFbId(id);
    if (!dungeon) return {};
    // The seconds left are worked out at each call, so a countdown has to ask again.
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
    global.def("GetActivityFbInfoCount", "-> count", [] { return Model().GetActivityFbInfoCount(); });
    // Turns the position into a dungeon id first, despite the callee's name, and then shares the
    // lookup by id.
    global.def("GetActivityFbInfoItemByIndex",
               "position -> fbId, name, activityState, secondsLeft, nodeCount, eventFbParam",
               [](int32_t rank) { return GetItemById(Model().GetActivityFbIdIndexByOrder(rank)); });
    global.def<GetItemById>("GetActivityFbInfoItemByFbId",
                            "fbId -> fbId, name, activityState, secondsLeft, nodeCount, eventFbParam");
    global.def<GetNodeInfo>("GetActivityFbNodeInfoByFbId",
                            "fbId, position -> nodeId, name, eventNodeParam, nodeState, nodeStateValue");
    global.def<RequestUpdateActivityFbInfo>("RequestUpdateActivityFbInfo")
        .sends({PktCS_ReqEventfbcomstate::kId})
        .describe("Asks the server for the states of the activity dungeons.");
}

}  // namespace tavimor
