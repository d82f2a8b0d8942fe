/*
 * Answers questions about dungeons, their maps and their story scenes from the loaded tables
 * alone; no player state is read or changed. Most functions find a row by id, read its columns and
 * return them as a flat list in the order that the registration names. Lists of ids and map places
 * are stored as text in one cell and split on each call. A missing row or a list that is too short
 * usually ends in no values, which a script sees as nil.
 */
#include <algorithm>

#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/animals.h"
#include "core/tables/dungeons.h"
#include "script/getters.h"
#include "script/table_cells.h"

// What the tables say of dungeons, their maps and their story scenes.
namespace tavimor {
namespace {

// Elite and normal nodes stand in two columns of the same row, and the flag picks one of them.
std::vector<int32_t> NodeIdsOf(TableRow dungeon, bool elite) {
    return string_split(dungeon.Text(elite ? kDungeons["eliteNodeIds"] : kDungeons["nodeIds"]));
}

lua::Results GetDungeonMap(int32_t id, int32_t elite) {
    const TableRow dungeon = FindRow(Table::Dungeons, id);
    // The row is not tested first: a missing one is expected to read as empty text, which gives an
    // empty list and ends at the next check.
    const std::vector<int32_t> nodes = NodeIdsOf(dungeon, elite != 0);
    if (nodes.empty()) return {};
    // For the nodes 101, 102 and 103 the script gets 101 and 102; for 101 alone it gets 101 and
    // -1. Further nodes are not reported.
    return {dungeon.Text(kDungeons["mapImage"]), nodes[0], nodes.size() > 1 ? nodes[1] : -1,
            dungeon.Text(kDungeons["mapExtra"])};
}

// The lines of the dungeons that hold a node counted back from the last one. Elite ids follow the normal ones.
std::vector<int32_t> GetFBIDByIndex(int32_t stepsBack, int32_t elite) {
    const int32_t lineCount = RowCount(Table::Dungeons);
    // Elite ids are read in both cases. For normal nodes the first row's first elite id marks
    // where the normal ones end, which holds only while the ids of all dungeons run on without a
    // gap.
    const std::vector<int32_t> eliteIds = NodeIdsOf(RowAt(Table::Dungeons, elite ? lineCount - 1 : 0), true);
    if (eliteIds.empty()) return {};
    // If the first row's elite ids begin with 501, the last normal node is 500, and two steps back
    // is 498. If the last row's elite ids are 519 and 520, counting starts at 520, and three steps
    // back is 517. The sum is kept in 64 bits, so extreme steps cannot overflow and simply match
    // no id.
    const int64_t lastId = elite ? eliteIds[eliteIds.size() > 1 ? 1 : 0] : int64_t{eliteIds[0]} - 1;
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < lineCount; ++line) {
        const std::vector<int32_t> ids = NodeIdsOf(RowAt(Table::Dungeons, line), elite != 0);
        // A line is added once even if its list names the node twice, and the lines come out in
        // ascending order. They are positions in the table, not ids that FindRow would take.
        if (std::find(ids.begin(), ids.end(), lastId - stepsBack) != ids.end()) lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> GetInstanceDramaIDsByFbNodeId(int32_t kind, int32_t nodeId) {
    const TableRow node = FindRow(Table::DungeonNodes, nodeId);
    // A missing node gives nil, whereas a node without scenes of this kind gives an empty text, so
    // scripts can tell the two apart.
    if (!node) return std::nullopt;
    std::string ids;
    for (const int32_t id : string_split(node.Text(kDungeonNodes["dramaIds"]))) {
        const TableRow drama = FindRow(Table::Dramas, id);
        // An id without a row in the scene table is skipped. With the ids 12, 13 and 15 of kinds
        // 1, 2 and 1, kind 1 gives "12|15|"; the closing mark follows the last id too.
        if (drama && drama.Int(kDramas["kind"]) == kind) ids += std::to_string(id) + '|';
    }
    return ids;
}

lua::Results DescribeDrama(TableRow row) {
    return {row.Int(kDramas["firstValue"]), row.Int(kDramas["secondValue"]), row.Text(kDramas["text"])};
}

// Scripts take the second factor first.
lua::Results DescribeStormNode(TableRow row) {
    return {row.Int(kStormNodes["value"]), row.Float(kStormNodes["secondFactor"]),
            row.Float(kStormNodes["firstFactor"]), row.Float(kStormNodes["thirdFactor"]),
            row.Float(kStormNodes["fourthFactor"])};
}

// The column declaration is a template argument, so one function serves both note tables. Any
// table used here must declare the columns title and text.
template <const auto& kNotes>
lua::Results DescribeNote(TableRow row) {
    return {row.Text(kNotes["title"]), row.Text(kNotes["text"])};
}

lua::Results DescribeAnimal(TableRow row) {
    // Made on the first call and reused, as the cells depend on the declaration and not on the
    // row.
    static const std::vector<CellRef> kTexts = DeclaredCells(kAnimals);
    return lua::Results{row.Int(kAnimals["id"])}.append(ReadCells(row, kTexts));
}

// Gives the lengths of the two lists instead of their ids; scripts then fetch the entries one by
// one through the functions that SceneEntryGetter makes.
lua::Results DescribeScene(TableRow row) {
    return {row.Text(kInstanceScenes["firstText"]), row.Text(kInstanceScenes["secondText"]),
            string_split(row.Text(kInstanceScenes["nodeIds"])).size(),
            string_split(row.Text(kInstanceScenes["partIds"])).size()};
}

// A script function of a scene id and a position in one of the scene's lists.
auto SceneEntryGetter(Column list) {
    // The column is captured by value because the returned function outlives this call; a
    // reference to the parameter would dangle.
    return [list](int32_t scene, int32_t index) -> std::optional<int32_t> {
        const std::vector<int32_t> ids = string_split(FindRow(Table::InstanceScenes, scene).Text(list));
        // The index is checked before it is used, so a negative one or one past the end gives nil.
        // The id is copied out, since the list ends with the call.
        return ElementAt(ids, index) ? std::optional(ids[index]) : std::nullopt;
    };
}

lua::Results DescribeScenePart(TableRow row) {
    const std::vector<int32_t> position = string_split(row.Text(kInstanceParts["position"]));
    // A place needs two numbers, x and then y. This check keeps the reads below within the list;
    // numbers after the second are ignored.
    if (position.size() < 2) return {};
    return {row.Int(kInstanceParts["value"]), position[0], position[1]};
}

lua::Results DescribeSceneNode(TableRow row) {
    const std::vector<int32_t> position = string_split(row.Text(kInstanceNodes["position"]));
    if (position.size() < 2) return {};
    return {position[0],
            position[1],
            row.Int(kInstanceNodes["firstValue"]),
            row.Int(kInstanceNodes["secondValue"]),
            row.Text(kInstanceNodes["firstText"]),
            row.Text(kInstanceNodes["secondText"]),
            row.Text(kInstanceNodes["thirdText"])};
}

// How much higher on the map the next node lies.
std::optional<int32_t> GetInstanceTrenchByID(int32_t id) {
    const auto position = [](int32_t node) {
        return string_split(FindRow(Table::InstanceNodes, node).Text(kInstanceNodes["position"]));
    };
    const std::vector<int32_t> here = position(id);
    // Adding 1 to the highest int32_t would be undefined; the wrapping sum gives the lowest one
    // instead, which is then looked up like any other id.
    const std::vector<int32_t> next = position(WrappingAdd(id, 1));
    // Covers a missing row as well as a short place, since both leave fewer than two numbers.
    if (here.size() < 2 || next.size() < 2) return std::nullopt;
    // Element 1 is y. From y 300 to a next y of 340 the result is 40; a next node at 250 gives
    // -50.
    return WrappingSub(next[1], here[1]);
}

}  // namespace

// The getters fall into a few shapes: TextGetter reads one column, RowGetter passes the row to a
// Describe function, and the rest are functions of their own. In each signature the names after
// the arrow must keep the order in which the values are returned.
void RegisterDungeonTableFunctions(ScriptClass& global) {
    global.def("GetTableData_Instance_Count", "-> count", [] { return RowCount(Table::Dungeons); })
        .describe("The number of story dungeons in the dungeon table.");
    global.def("GetFBIntroduce", "dungeonId -> text", TextGetter(Table::Dungeons, kDungeons["introduction"]))
        .describe("The introduction of that story dungeon, from the dungeon table.");
    global
        .def<GetDungeonMap>("GetTableData_FB_Map", "dungeonId, elite -> mapImage, firstNodeId, secondNodeId, mapExtra")
        .describe(
            "A story dungeon's map: its picture, the first two of its normal nodes (elite 0) or elite nodes (elite "
            "not 0), -1 for a second that the list lacks, and the map's further text. Nothing for an empty list.");
    global.def<GetFBIDByIndex>("GetFBIDByIndex", "nodeIndex, elite -> positions...")
        .describe(
            "The file positions (from 0) of the dungeons that hold the node nodeIndex steps back from the last "
            "node: for elite not 0, from the last row's second elite node (or its only one); else from the node "
            "before the first row's first elite node. One value for each such dungeon, none when no row holds it.");
    global.def("GetHiddenFBName", "hiddenDungeonId -> name", TextGetter(Table::HiddenDungeons, kHiddenDungeons["name"]))
        .describe("The name of that hidden dungeon, from the hidden dungeon table.");
    global.def("GetTableData_KorvelLevel", "nodeId -> level", TextGetter(Table::DungeonNodes, kDungeonNodes["level"]))
        .describe("The level of that dungeon node, as the node table's text.");
    global.def("GetTrenchTableInfo", "nodeId -> info", TextGetter(Table::DungeonNodes, kDungeonNodes["info"]))
        .describe("The text about that dungeon node in the node table.");
    global.def("GetStormNodeCount", "-> count", RowCountGetter(Table::StormNodes))
        .describe("The number of rows of the storm node table.");
    global
        .def("GetStormNodeInfo", "id -> value, secondFactor, firstFactor, thirdFactor, fourthFactor",
             RowGetter(Table::StormNodes, DescribeStormNode))
        .describe(
            "A storm node's row: its number and its four factors, the second before the first (their meaning "
            "is the scripts').");
    global
        .def("GetTableData_InstanceExplain", "id -> title, text",
             RowGetter(Table::InstanceNotes, DescribeNote<kInstanceNotes>))
        .describe(
            "An explanation of the instances: its title and text. The game does not load that table, so this "
            "always gives nothing.");
    global
        .def("GetTableData_ActivityFbExplain", "id -> title, text",
             RowGetter(Table::ActivityDungeonNotes, DescribeNote<kActivityDungeonNotes>))
        .describe(
            "An explanation of the activity dungeons: its title and text. The game does not load that table, "
            "so this always gives nothing.");

    global
        .def("GetTableData_Instance_Scene", "sceneId -> firstText, secondText, nodeCount, partCount",
             RowGetter(Table::InstanceScenes, DescribeScene))
        .describe("A scene of the instance map: its two texts and the number of its nodes and of its parts.");
    // The node and part functions differ in the column alone. The counts from
    // GetTableData_Instance_Scene give the range of the index.
    global
        .def("GetTableData_Instance_Scene_Trench_id", "sceneId, index -> nodeId",
             SceneEntryGetter(kInstanceScenes["nodeIds"]))
        .describe("The id of a scene's node at that index, from 0 to the scene's node count minus 1.");
    global
        .def("GetTableData_Instance_Scene_Part_id", "sceneId, index -> partId",
             SceneEntryGetter(kInstanceScenes["partIds"]))
        .describe("The id of a scene's part at that index, from 0 to the scene's part count minus 1.");
    global
        .def("GetTableData_Instance_Part", "partId -> value, x, y", RowGetter(Table::InstanceParts, DescribeScenePart))
        .describe(
            "A part of an instance scene: its number and its place on the map; nothing for a row whose place "
            "lacks x or y.");
    global
        .def("GetTableData_Instance_Trench", "id -> x, y, firstValue, secondValue, firstText, secondText, thirdText",
             RowGetter(Table::InstanceNodes, DescribeSceneNode))
        .describe(
            "A node of the instance map: its place, two numbers and three texts of its row; nothing for a row "
            "whose place lacks x or y.");
    global.def<GetInstanceTrenchByID>("GetInstanceTrenchByID", "id -> rise")
        .describe(
            "How much higher on the instance map the node with the next id lies: its y minus this node's. "
            "Nothing when either row, or its place, is missing.");

    global.def("GetInstanceDramaIDsByFbId", "dungeonId -> sceneIds", TextGetter(Table::Dungeons, kDungeons["dramaIds"]))
        .describe("A story dungeon's story scenes: their ids as the dungeon table's text has them, \"|\" between.");
    // Unlike GetInstanceDramaIDsByFbId, which hands out the cell's text untouched, this one builds
    // a new text and filters it by kind.
    global.def<GetInstanceDramaIDsByFbNodeId>("GetInstanceDramaIDsByFbNodeId", "kind, nodeId -> sceneIds")
        .describe(
            "The story scenes of that kind of a dungeon node, in the node's order, each id followed by \"|\" "
            "(\"12|15|\"); \"\" when none matches, nothing for a node that the table lacks.");
    global.def("GetDramaInfoById", "sceneId -> firstValue, secondValue, text", RowGetter(Table::Dramas, DescribeDrama))
        .describe("A story scene: the two numbers of its row (for the scripts) and its text.");
    global
        .def("GetAnnimalInfoById", "id -> id, text1, text2, text3, text4, text5",
             RowGetter(Table::Animals, DescribeAnimal))
        .describe("A creature of the creature table: its id and the five texts of its row.");
}

}  // namespace tavimor
