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

enum class StormNodeColumn { Value = 1, FirstFactor, SecondFactor, ThirdFactor, FourthFactor };
enum class NoteColumn { Title = 1, Text };
enum class SceneColumn { NodeIds = 1, FirstText, SecondText, PartIds };
enum class ScenePartColumn { Value = 1, Position };
enum class SceneNodeColumn { Position = 1, FirstText, SecondText, FirstValue, SecondValue, ThirdText };

std::vector<int32_t> NodeIdsOf(TableRow dungeon, bool elite) {
    return string_split(dungeon.Text(elite ? DungeonColumn::EliteNodeIds : DungeonColumn::NodeIds));
}

lua::Results GetDungeonMap(int32_t id, int32_t elite) {
    const TableRow dungeon = FindRow(Table::Dungeons, id);
    const std::vector<int32_t> nodes = NodeIdsOf(dungeon, elite != 0);
    if (nodes.empty()) return {};
    return {dungeon.Text(DungeonColumn::MapImage), nodes[0], nodes.size() > 1 ? nodes[1] : -1,
            dungeon.Text(DungeonColumn::MapExtra)};
}

// The lines of the dungeons that hold a node counted back from the last one. Elite ids follow the normal ones.
std::vector<int32_t> GetFBIDByIndex(int32_t stepsBack, int32_t elite) {
    const int32_t lineCount = RowCount(Table::Dungeons);
    const std::vector<int32_t> eliteIds = NodeIdsOf(RowAt(Table::Dungeons, elite ? lineCount - 1 : 0), true);
    if (eliteIds.empty()) return {};
    const int64_t lastId = elite ? eliteIds[eliteIds.size() > 1 ? 1 : 0] : int64_t{eliteIds[0]} - 1;
    std::vector<int32_t> lines;
    for (int32_t line = 0; line < lineCount; ++line) {
        const std::vector<int32_t> ids = NodeIdsOf(RowAt(Table::Dungeons, line), elite != 0);
        if (std::find(ids.begin(), ids.end(), lastId - stepsBack) != ids.end()) lines.push_back(line);
    }
    return lines;
}

std::optional<std::string> GetInstanceDramaIDsByFbNodeId(int32_t kind, int32_t nodeId) {
    const TableRow node = FindRow(Table::DungeonNodes, nodeId);
    if (!node) return std::nullopt;
    std::string ids;
    for (const int32_t id : string_split(node.Text(DungeonNodeColumn::DramaIds))) {
        const TableRow drama = FindRow(Table::Dramas, id);
        if (drama && drama.Int(DramaColumn::Kind) == kind) ids += std::to_string(id) + '|';
    }
    return ids;
}

lua::Results DescribeDrama(TableRow row) {
    return {row.Int(DramaColumn::FirstValue), row.Int(DramaColumn::SecondValue), row.Text(DramaColumn::Text)};
}

// Scripts take the second factor first.
lua::Results DescribeStormNode(TableRow row) {
    using enum StormNodeColumn;
    return {row.Int(Value), row.Float(SecondFactor), row.Float(FirstFactor), row.Float(ThirdFactor),
            row.Float(FourthFactor)};
}

lua::Results DescribeNote(TableRow row) { return {row.Text(NoteColumn::Title), row.Text(NoteColumn::Text)}; }

lua::Results DescribeAnimal(TableRow row) {
    static const std::vector<CellRef> kTexts = DeclaredCells(kAnimals);
    return lua::Results{row.Int(kAnimals["id"])}.append(ReadCells(row, kTexts));
}

lua::Results DescribeScene(TableRow row) {
    using enum SceneColumn;
    return {row.Text(FirstText), row.Text(SecondText), string_split(row.Text(NodeIds)).size(),
            string_split(row.Text(PartIds)).size()};
}

template <SceneColumn List>
std::optional<int32_t> GetSceneEntry(int32_t scene, int32_t index) {
    const std::vector<int32_t> ids = string_split(FindRow(Table::InstanceScenes, scene).Text(List));
    return ElementAt(ids, index) ? std::optional(ids[index]) : std::nullopt;
}

lua::Results DescribeScenePart(TableRow row) {
    const std::vector<int32_t> position = string_split(row.Text(ScenePartColumn::Position));
    if (position.size() < 2) return {};
    return {row.Int(ScenePartColumn::Value), position[0], position[1]};
}

lua::Results DescribeSceneNode(TableRow row) {
    using enum SceneNodeColumn;
    const std::vector<int32_t> position = string_split(row.Text(Position));
    if (position.size() < 2) return {};
    return {position[0],         position[1],          row.Int(FirstValue), row.Int(SecondValue),
            row.Text(FirstText), row.Text(SecondText), row.Text(ThirdText)};
}

// How much higher on the map the next node lies.
std::optional<int32_t> GetInstanceTrenchByID(int32_t id) {
    const auto position = [](int32_t node) {
        return string_split(FindRow(Table::InstanceNodes, node).Text(SceneNodeColumn::Position));
    };
    const std::vector<int32_t> here = position(id);
    const std::vector<int32_t> next = position(WrappingAdd(id, 1));
    if (here.size() < 2 || next.size() < 2) return std::nullopt;
    return WrappingSub(next[1], here[1]);
}

}  // namespace

void RegisterDungeonTableFunctions(ScriptClass& global) {
    global.def("GetTableData_Instance_Count", "-> count", [] { return RowCount(Table::Dungeons); });
    global.def("GetFBIntroduce", "dungeonId -> text", TextGetter(Table::Dungeons, DungeonColumn::Introduction));
    global.def<GetDungeonMap>("GetTableData_FB_Map",
                              "dungeonId, elite -> mapImage, firstNodeId, secondNodeId, mapExtra");
    global.def<GetFBIDByIndex>("GetFBIDByIndex", "nodeIndex, elite -> positions...");
    global.def("GetHiddenFBName", "hiddenDungeonId -> name",
               TextGetter(Table::HiddenDungeons, HiddenDungeonColumn::Name));
    global.def("GetTableData_KorvelLevel", "nodeId -> level",
               TextGetter(Table::DungeonNodes, DungeonNodeColumn::Level));
    global.def("GetTrenchTableInfo", "nodeId -> info", TextGetter(Table::DungeonNodes, DungeonNodeColumn::Info));
    global.def("GetStormNodeCount", "-> count", RowCountGetter(Table::StormNodes));
    global.def("GetStormNodeInfo", "id -> value, secondFactor, firstFactor, thirdFactor, fourthFactor",
               RowGetter(Table::StormNodes, DescribeStormNode));
    global.def("GetTableData_InstanceExplain", "id -> title, text", RowGetter(Table::InstanceNotes, DescribeNote));
    global.def("GetTableData_ActivityFbExplain", "id -> title, text",
               RowGetter(Table::ActivityDungeonNotes, DescribeNote));

    global.def("GetTableData_Instance_Scene", "sceneId -> firstText, secondText, nodeCount, partCount",
               RowGetter(Table::InstanceScenes, DescribeScene));
    global.def<GetSceneEntry<SceneColumn::NodeIds>>("GetTableData_Instance_Scene_Trench_id",
                                                    "sceneId, index -> nodeId");
    global.def<GetSceneEntry<SceneColumn::PartIds>>("GetTableData_Instance_Scene_Part_id", "sceneId, index -> partId");
    global.def("GetTableData_Instance_Part", "partId -> value, x, y",
               RowGetter(Table::InstanceParts, DescribeScenePart));
    global.def("GetTableData_Instance_Trench", "id -> x, y, firstValue, secondValue, firstText, secondText, thirdText",
               RowGetter(Table::InstanceNodes, DescribeSceneNode));
    global.def<GetInstanceTrenchByID>("GetInstanceTrenchByID", "id -> rise");

    global.def("GetInstanceDramaIDsByFbId", "dungeonId -> sceneIds",
               TextGetter(Table::Dungeons, DungeonColumn::DramaIds));
    global.def<GetInstanceDramaIDsByFbNodeId>("GetInstanceDramaIDsByFbNodeId", "kind, nodeId -> sceneIds");
    global.def("GetDramaInfoById", "sceneId -> firstValue, secondValue, text", RowGetter(Table::Dramas, DescribeDrama));
    global.def("GetAnnimalInfoById", "id -> id, text1, text2, text3, text4, text5",
               RowGetter(Table::Animals, DescribeAnimal));
}

}  // namespace tavimor
