/*
 * Lets the game's scripts read and change the player's Dungeons model, and send the dungeon
 * requests to the server. The getters find an entry in one of the model's lists by position or id
 * and return several Lua values at once, or none when there is no such entry. SetPlayerInfo writes
 * the model's selection, which steers later reads: what the node getters return depends on the
 * selected kind, so a script sets NodeType before it asks for a node. RegisterDungeonFunctions
 * binds all this to the script class and must run before a script calls any of it.
 */
#include "player/dungeons.h"

#include <algorithm>

#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/dungeons.h"
#include "player/user_data.h"
#include "protocol/combat.h"
#include "protocol/dungeons.h"
#include "script/getters.h"

// The player's progress through the story, general and hidden dungeons, and the selection of the next battle.
namespace tavimor {
namespace {

// Fetches the model anew on each call and returns a reference, so a value that one script function
// writes is what the next one reads.
Dungeons& Model() { return Player<Dungeons>(); }

lua::Results GetFbInfo(int32_t position) {
    const FbInfo* dungeon = ElementAt(Model().fbList, position);
    // Returning no values leaves nil in the script's variables, which a script can tell apart from
    // a dungeon with 0 nodes.
    if (!dungeon) return {};
    return {dungeon->name, dungeon->nodes.size(), dungeon->fbId, dungeon->fbParam, dungeon->jyNodes.size()};
}

lua::Results GetGeneralFBInfo(int32_t position) {
    const GeneralFbInfo* dungeon = ElementAt(Model().generalFbList, position);
    if (!dungeon) return {};
    // The comparison sends a boolean instead of the number, because a plain 0 would count as true
    // in a Lua condition.
    return {dungeon->name, dungeon->nodes.size(), dungeon->fbParam1 != 0};
}

// A hidden dungeon's node has three values more, found by the script's two numbers whatever they stand for.
lua::Results Describe(const FbNodeInfo* node, int32_t dungeonNumber, int32_t nodeNumber) {
    // Hidden nodes have their rows in the shared node table from this offset on: node number 3
    // reads row 603.
    constexpr int32_t kFirstHiddenNodeRow = 600;
    if (!node) return {};
    lua::Results results{node->name,   node->state,      node->nodeParam2, node->nodeParam1,
                         node->nodeId, node->nodeParam4, node->nodeParam6};
    // For the other kinds the list ends after seven values, so a script that asks for ten finds
    // nil in the last three.
    if (Model().selection.FbNodeType != eFbType::Hidden) return results;
    // One text cell of the dungeon's row holds the values of all its nodes; it is split into
    // numbers, and the node number then picks one, counted from 0.
    const std::vector<int32_t> values =
        string_split(FindRow(Table::HiddenDungeons, dungeonNumber).Text(kHiddenDungeons["nodeValues"]));
    return results.add(
        {FindRow(Table::DungeonNodes, kFirstHiddenNodeRow + nodeNumber).Int(kDungeonNodes["hiddenValue"]),
         node->nodeParam5 != 0, ValueAt(values, nodeNumber)});
}

lua::Results GetFbNodeInfo(int32_t dungeon, int32_t node) {
    return Describe(Model().GetFbNodeInfo(dungeon, node), dungeon, node);
}

// The ids are searched within the selected kind of dungeon, so the same two ids can lead to
// another node once NodeType has changed.
lua::Results GetFbNodeInfoByID(int32_t dungeonId, int32_t nodeId) {
    return Describe(Model().GetFbNodeInfoByID(Model().selection.FbNodeType, dungeonId, nodeId), dungeonId, nodeId);
}

// Five arguments follow for each node; the fourth of them is tested and not used.
void AddFbInfo(int32_t id, std::string_view name, int32_t nodeCount, int32_t param, lua::Rest rest) {
    // The id and the parameter keep only their low 8 bits, so an id of 300 is stored as 44. The
    // name is cut to at most kDungeonNameSize - 1 bytes.
    FbInfo dungeon{static_cast<uint8_t>(id), std::string(name.substr(0, kDungeonNameSize - 1)),
                   static_cast<uint8_t>(param)};
    // Runs on across the nodes and is not reset for each: the first node reads arguments 0 to 4,
    // the second 5 to 9.
    int next = 0;
    // The node list's own length drives the loop, as each pass adds one node. A count of zero or
    // less adds none, and one above MaxFBNodecount stops at that limit, leaving the remaining
    // arguments unread.
    while (CountOf(dungeon.nodes) < std::min<int32_t>(nodeCount, MaxFBNodecount)) {
        FbNodeInfo& node = dungeon.nodes.emplace_back();
        node.nodeId = static_cast<uint16_t>(*rest.get<int32_t>(next++));
        node.name = rest.get<std::string_view>(next++).value_or("").substr(0, kNodeNameSize - 1);
        node.state = static_cast<int8_t>(*rest.get<int32_t>(next++));
        // The read must stay for its step of next: without it nodeParam3 would take the fourth
        // value, and every later node would start one argument too early.
        rest.get<int32_t>(next++);
        node.nodeParam3 = static_cast<uint32_t>(*rest.get<int32_t>(next++));
    }
    // The new dungeon goes to the end, so the positions of those already listed hold. Its id is
    // not compared with theirs; adding one id twice gives two entries.
    Model().fbList.push_back(std::move(dungeon));
}

// Slots 1 and 2 of the story kinds are not in use.
lua::Results GetExtraDupByType(lua::IntAsText kind, lua::IntAsText slot) {
    const auto type = static_cast<eFbType>(kind.value);
    // Gives -1 twice instead of no values, so the script still receives two numbers for these
    // slots.
    if ((type == eFbType::Story || type == eFbType::Elite) && (slot == 1 || slot == 2)) return {-1, -1};
    const ExtraDupIds* extra = Model().GetExtraDupByType(type);
    // The slot is checked against dupIds alone and then indexes both arrays, so dupCounts must
    // have at least as many places.
    if (!extra || !ElementAt(extra->dupIds, slot.value)) return {};
    return {extra->dupIds[slot], extra->dupCounts[slot]};
}

// ReadByKey picks a row by its key and KeysOf lists the same rows at registration, so a new key
// needs only a row here.
constexpr Keyed<Dungeons> kPlayerInfo[] = {
    {"FbCount", [](auto& model) -> lua::Results { return {model.fbList.size()}; },
     "how many story dungeons the list holds"},
    {"FbId", [](auto& model) -> lua::Results { return {model.selection.FbIndex}; },
     "the selected dungeon, as the scripts or the last battle set it; -1 for none"},
    {"NodeId", [](auto& model) -> lua::Results { return {static_cast<uint32_t>(model.selection.FbNodeIndex)}; },
     "the selected node's position in its dungeon; 4294967295 for none"},
    {"NodeType", [](auto& model) -> lua::Results { return {model.selection.FbNodeType}; },
     "the selected kind of dungeon: 0 story, 1 story's elite nodes, 3 activity, 4 general, 5 hidden; -1 for none"},
    {"IsLastFbNode", [](auto& model) -> lua::Results { return {model.selection.IsLastFbNode}; },
     "the number that the scripts stored under this key; 0 at first"},
    {"GeneralFBCount", [](auto& model) -> lua::Results { return {model.generalFbList.size()}; },
     "how many general dungeons the list holds"},
    {"HiddenFBCount", [](auto& model) -> lua::Results { return {model.hideFbList.size()}; },
     "how many hidden dungeons the list holds"},
    {"ActivityFbType", [](auto& model) -> lua::Results { return {model.ActivityFbType}; },
     "the kind of activity dungeon that the scripts chose; 0 at first"},
};

lua::Results GetPlayerInfo(std::string_view key) { return ReadByKey(kPlayerInfo, key, &Model()); }

// The list sizes that GetPlayerInfo reads have no setter, as they follow from the lists. NodeId is
// written signed but read back unsigned: storing -1 clears the node, and reading it gives
// 4294967295.
constexpr KeyedSetter<Dungeons, int32_t> kSelectionSetters[] = {
    {"FbId", [](Dungeons& model, int32_t value) { model.selection.FbIndex = value; }, "selects the dungeon"},
    {"NodeId", [](Dungeons& model, int32_t value) { model.selection.FbNodeIndex = value; },
     "selects the node by its position in the dungeon"},
    {"NodeType", [](Dungeons& model, int32_t value) { model.selection.FbNodeType = static_cast<eFbType>(value); },
     "sets the selected kind of dungeon, numbered as GetPlayerInfo gives it"},
    {"IsLastFbNode", [](Dungeons& model, int32_t value) { model.selection.IsLastFbNode = value; },
     "stores the number for GetPlayerInfo"},
    {"ActivityFbType", [](Dungeons& model, int32_t value) { model.ActivityFbType = value; },
     "sets the chosen kind of activity dungeon"},
};

void SetPlayerInfo(int32_t value, std::string_view key) { WriteByKey(kSelectionSetters, key, Model(), value); }

// Both values are stored before the request, which is passed none of them, and
// GetInstanceDramaData returns them at once without waiting for the server.
void SaveInstanceDramaData(int32_t first, int32_t second) {
    GetUserInfo().dramaValue1 = first;
    GetUserInfo().dramaValue2 = second;
    RequestStoryDrama();
}

}  // namespace

// The key lists come from the tables that do the reading and writing, so the two cannot drift
// apart. The ids given to sends name the packet that a function leads to and must be kept in step
// with it by hand.
void RegisterDungeonFunctions(ScriptClass& global) {
    global.def<GetFbInfo>("GetFbInfo", "position -> name, nodeCount, fbId, fbParam, jyNodeCount");
    global.def<GetGeneralFBInfo>("GetGeneralFBInfo", "position -> name, nodeCount, fbParam1");
    global.def("GetHiddenFBCount", "-> count", [] { return Model().hideFbList.size(); });
    global.def<GetFbNodeInfo>("GetFbNodeInfo",
                              "dungeon, node -> name, state, nodeParam2, nodeParam1, nodeId, nodeParam4, nodeParam6, "
                              "hiddenValue, nodeParam5, nodeValue");
    global.def<GetFbNodeInfoByID>("GetFbNodeInfoByID",
                                  "dungeonId, nodeId -> name, state, nodeParam2, nodeParam1, nodeId, nodeParam4, "
                                  "nodeParam6, hiddenValue, nodeParam5, nodeValue");
    global.def("GetFbNodeIndexByID", "nodeId -> position",
               [](int32_t nodeId) { return Model().GetFbNodeIndexByID(nodeId); });
    global.def<GetExtraDupByType>("GetExtraDupByType", "type, slot -> dupId, dupCount");
    global.def("ClearFbInfo", [] { Model().ClearFbInfo(); });
    global.def<AddFbInfo>("AddFbInfo", "id, name, nodeCount, param, nodeValues...");

    global.def<GetPlayerInfo>("GetPlayerInfo", "key -> value").takesKeys(KeysOf(kPlayerInfo));
    global.def<SetPlayerInfo>("SetPlayerInfo", "value, key").takesKeys(KeysOf(kSelectionSetters));
    global.def("GetInstanceDramaData", "-> value1, value2",
               [] { return std::pair(GetUserInfo().dramaValue1, GetUserInfo().dramaValue2); });
    global.def<SaveInstanceDramaData>("SaveInstanceDramaData", "value1, value2").sends({PktCS_ReqUpdateStoryInfo::kId});

    global.def<RequestFbInfoAsk>("RequestFbInfoAsk")
        .sends({PktCS_Reqfbstatus::kId})
        .describe("Asks the server for the progress of the dungeons.");
    global.def<ReqHiddenDungeon>("RequestOpenHiddenFB", "first, second, third")
        .sends({PktCS_ReqOpenHideFb::kId})
        .describe(
            "Opens a hidden dungeon; the three values go to the server as they are (a byte and two 16-bit numbers), "
            "which the game leaves unnamed.");
    global.def<RequestMopup>("RequestMopup", "first, second, third, fourth")
        .sends({PktCS_ReqMopup::kId})
        .describe(
            "Sweeps a dungeon node without playing it; the four values go to the server as they are (two bytes and two "
            "16-bit numbers), which the game leaves unnamed.");
}

}  // namespace tavimor
