/*
 * Gives scripts two rankings from Player<NodeRanks>: the best players of a node, and who cleared a
 * node first. The first is asked for with ReqNodeRank and can be read once its event is raised;
 * the count and the index then refer to that last answer. The second arrives at login without a
 * request from here. Fields of a ranked player are read by name through a table of keys.
 */
#include "player/node_ranks.h"

#include "base/lists.h"
#include "script/getters.h"

namespace tavimor {
namespace {

// Each row holds a key, the function that reads it and its help text. Reading and the documented
// keys both use this table, so a new row is enough to add a key. The social-network id goes out as
// text because a Lua number kept as a double is exact for whole numbers only up to 2^53.
constexpr Keyed<NodePoint> kNodePointInfo[] = {
    {"user_id", [](auto& entry) -> lua::Results { return {entry.user_id}; }, "the ranked player's user id, a number"},
    {"facebook_id", [](auto& entry) -> lua::Results { return {IdText(entry.facebook_id)}; },
     "the player's social-network id as a decimal text; \"-1\" for none"},
    {"userName", [](auto& entry) -> lua::Results { return {entry.userName}; }, "the player's name"},
    {"point", [](auto& entry) -> lua::Results { return {entry.point}; }, "the player's points on the node"},
    {"cardid", [](auto& entry) -> lua::Results { return {static_cast<uint32_t>(ValueAt(entry.cards, 0).cardid)}; },
     "the id of the player's first card"},
};

// ElementAt gives null for an index outside the list, so no other player's values are returned in
// place of a missing one; ReadByKey is handed that null together with the key.
lua::Results GetNodePointInfo(lua::IntAsText index, lua::Untested<std::string_view> key) {
    return ReadByKey(kNodePointInfo, key, ElementAt(Player<NodeRanks>().nodeRankList, index.value));
}

// Searches in two steps: index and kind choose a dungeon's ranking, then nodeId is looked up among
// its nodes. If either step finds nothing the answer is "-1".
std::string GetStoryFB1stRankInfo(int32_t index, int32_t nodeId, int32_t kind) {
    const StoryFbRank1st* dungeon = Player<NodeRanks>().GetStoryFB1stRankPoint(index, kind);
    const NodeRank1st* first = dungeon ? FindBy(dungeon->nodes, &NodeRank1st::rankNodeId, nodeId) : nullptr;
    // The id is printed as an unsigned number and so never begins with a minus sign, which keeps
    // "-1" free to mean that there is no holder.
    return first ? std::to_string(static_cast<uint64_t>(first->holderId)) : "-1";
}

}  // namespace

void RegisterNodeRankFunctions(ScriptClass& global) {
    global.def("ReqNodeRank", "nodeId", [](lua::Untested<int32_t> nodeId) { RequestGetNodeRank(nodeId); })
        .describe(
            "Asks the server for the best players of that node of the selected dungeon (see SetPlayerInfo); the "
            "answer raises GED_NODE_RANK_GET_SUCCESS, also when it fails. Sends nothing while no dungeon is "
            "selected; a node that is not a number reads as 0.");
    global.def("GetNodeRankCount", "-> count", [] { return Player<NodeRanks>().nodeRankList.size(); })
        .describe("The number of players of the node's ranking (at most 4), from the last answer to ReqNodeRank.");
    global.def("GetNodeRankIsNo4", "-> isNo4", [] { return Player<NodeRanks>().IsNodeRankNo4; })
        .describe("The flag that the last node ranking's answer ends with, as a number (meaning not given).");
    global.def<GetNodePointInfo>("GetNodePointInfo", "index, key -> value")
        .describe("What the key reads of the player at that place of the node's ranking, from 0.")
        .takesKeys(KeysOf(kNodePointInfo));
    global.def<GetStoryFB1stRankInfo>("GetStoryFB1stRankInfo", "index, nodeId, listFlag -> holderId")
        .describe(
            "Who cleared that node first, in the first-clear ranking at index of the first list (listFlag 0) or "
            "the second (any other), which the server sends at login: his id as a decimal text, \"-1\" when no "
            "one did or the ranking is missing.");
}

}  // namespace tavimor
