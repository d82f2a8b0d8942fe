/*
 * Describes at compile time the cells that are read from the dungeon, storm and instance map
 * tables, each description pairing a note on how rows are found with a list of columns. A column
 * entry starts with its cell position from 0, so positions may have gaps, as from 1 to 3 in the
 * nodes. Ids(...) ties a cell to the table that its ids point into: a dungeon leads to its nodes,
 * and a node to its battles and scenes. Hidden dungeons share the node table through an offset:
 * node 5 reads row 605 for hiddenValue, while its own number stays list[5] of nodeValues.
 */
#pragma once

#include "resources/table_columns.h"

// The lists are numbers separated by "|", empty pieces skipped; "list[i]" is the entry at position i from 0.
namespace tavimor {

// Table::DungeonNodes: the nodes of every dungeon, whose battles make up the node's fight.
inline constexpr TableColumns kDungeonNodes{
    "by id, on each call",
    {
        {0, "id", kInt, "the node's id; a hidden dungeon's node N is the row with id N + 600"},
        {1, "name", kString,
         "the node's name, which a daily quest's place shows after its dungeon's; \"-1\" is none in a general "
         "dungeon's place",
         "GetTaskInfo"},
        {3, "battleIds", kString,
         "the node's battles, ids in table battlefield; each counts once for the drops of the node",
         "GetDropCountByFBNodeID, GetDropByFBNodeID", Ids("battlefield", "battles")},
        {9, "hiddenValue", kInt, "a value given with node N of a hidden dungeon, from the row with id N + 600",
         "GetFbNodeInfo, GetFbNodeInfoByID"},
        {11, "level", kString, "the node's level, as a text", "GetTableData_KorvelLevel"},
        {12, "info", kString, "a text about the node", "GetTrenchTableInfo"},
        {13, "hasGuide", kInt, "1: the node's battle is guided by the tutorial; any other number: it is not",
         "GetIsShowNewComer, GetNewComerCombatInfo"},
        {14, "guideText", kString, "the guide's text, given only where hasGuide is 1", "GetNewComerCombatInfo"},
        {15, "dramaIds", kString, "the node's story scenes, ids in table drama, in order",
         "GetInstanceDramaIDsByFbNodeId", Ids("drama", "scenes")},
    }};

// Table::Dungeons: the story dungeons, each with its normal and elite nodes.
inline constexpr TableColumns kDungeons{
    "by id, on each call; in file order for GetFBIDByIndex, which gives row positions; GetTableData_Instance_Count "
    "counts them",
    {
        {0, "id", kInt, "the dungeon's id"},
        {1, "name", kString, "the dungeon's name, which starts a daily quest's place", "GetTaskInfo"},
        {8, "introduction", kString, "the dungeon's introduction", "GetFBIntroduce"},
        {9, "nodeIds", kString,
         "the normal nodes, ids in table trench; GetTableData_FB_Map gives list[0] and list[1] with the map, and "
         "itself gives -1 for list[1] where the list holds one id",
         "GetTableData_FB_Map, GetFBIDByIndex", Ids("trench", "nodes")},
        {10, "eliteNodeIds", kString,
         "the elite nodes, ids in table trench, given with the map as nodeIds are; a dungeon without elite nodes "
         "leaves the cell empty, and GetTableData_FB_Map with the elite flag then gives nothing for it; the first "
         "row's list[0] and the last row's list[1] (else list[0]) bound the node ids that GetFBIDByIndex counts back "
         "from, so it gives nothing while either list is empty",
         "GetTableData_FB_Map, GetFBIDByIndex", Ids("trench", "nodes")},
        ColumnSpec{11, "mapImage", kString, "the dungeon's map picture", "GetTableData_FB_Map"}.Naming(kPictures),
        {12, "mapExtra", kString, "a further text of the map", "GetTableData_FB_Map"},
        {13, "dramaIds", kString, "the dungeon's story scenes, ids in table drama, given as the text stands",
         "GetInstanceDramaIDsByFbId", Ids("drama", "scenes")},
    }};

// Table::HiddenDungeons: the hidden dungeons, each of which guards one treasure.
inline constexpr TableColumns kHiddenDungeons{
    "by id (a hidden dungeon's id, the first byte of the player's record of it), on each call",
    {
        {0, "id", kInt, "the hidden dungeon's id"},
        {1, "name", kString, "the hidden dungeon's name", "GetHiddenFBName"},
        {3, "treasureId", kInt, "the treasure that it guards, an id in table treasure_new",
         "GetHiddenFBInfo, GetTableData_TreasureDescriptionInHiddenDungeonUI, GetTreasuerLevelInfo",
         Ids("treasure_new", "treasures")},
        {8, "value", kInt, "a number given with the dungeon", "GetHiddenFBInfo"},
        {9, "nodeValues", kString, "a number for each node: list[N] goes with node N",
         "GetFbNodeInfo, GetFbNodeInfoByID"},
    }};

// Table::Dramas: the story scenes shown inside dungeons.
inline constexpr TableColumns kDramas{
    "by id, on each call",
    {
        {0, "id", kInt, "the scene's id"},
        {1, "kind", kInt, "the scene's kind, which a node's scenes are picked by", "GetInstanceDramaIDsByFbNodeId"},
        {2, "firstValue", kInt, "a number for the scripts", "GetDramaInfoById"},
        {3, "secondValue", kInt, "a number for the scripts", "GetDramaInfoById"},
        {4, "text", kString, "the scene's text", "GetDramaInfoById"},
    }};

// Table::StormNodes: one row for each storm node.
inline constexpr TableColumns kStormNodes{
    "by id, on each call; GetStormNodeCount counts them",
    {
        {0, "id", kInt, "the storm node's id"},
        {1, "value", kInt, "a number for the scripts, the first result", "GetStormNodeInfo"},
        {2, "firstFactor", kFloat, "a factor for the scripts, the third result", "GetStormNodeInfo"},
        {3, "secondFactor", kFloat, "a factor for the scripts, the second result", "GetStormNodeInfo"},
        {4, "thirdFactor", kFloat, "a factor for the scripts, the fourth result", "GetStormNodeInfo"},
        {5, "fourthFactor", kFloat, "a factor for the scripts, the fifth result", "GetStormNodeInfo"},
    }};

// Table::InstanceScenes: the scenes of the instance map, each with its nodes and parts.
inline constexpr TableColumns kInstanceScenes{
    "by id, on each call",
    {
        {0, "id", kInt, "the scene's id"},
        {1, "nodeIds", kString, "the scene's nodes, ids in table Instance_trench; its length and list[i] are given",
         "GetTableData_Instance_Scene, GetTableData_Instance_Scene_Trench_id", Ids("Instance_trench", "nodes")},
        {2, "firstText", kString, "a text of the scene", "GetTableData_Instance_Scene"},
        {3, "secondText", kString, "a text of the scene", "GetTableData_Instance_Scene"},
        {4, "partIds", kString, "the scene's parts, ids in table Instance_part; its length and list[i] are given",
         "GetTableData_Instance_Scene, GetTableData_Instance_Scene_Part_id", Ids("Instance_part", "parts")},
    }};

// Table::InstanceNodes: the nodes of the instance map.
inline constexpr TableColumns kInstanceNodes{
    "by id, on each call; GetInstanceTrenchByID also reads the row of the next id",
    {
        {0, "id", kInt, "the node's id"},
        {1, "position", kString,
         "the node's place, x|y; a row with fewer than two numbers gives nothing, and the rise to the next node is "
         "the difference of the y",
         "GetTableData_Instance_Trench, GetInstanceTrenchByID"},
        {2, "firstText", kString, "a text of the node", "GetTableData_Instance_Trench"},
        {3, "secondText", kString, "a text of the node", "GetTableData_Instance_Trench"},
        {4, "firstValue", kInt, "a number of the node", "GetTableData_Instance_Trench"},
        {5, "secondValue", kInt, "a number of the node", "GetTableData_Instance_Trench"},
        {6, "thirdText", kString, "a text of the node", "GetTableData_Instance_Trench"},
    }};

// Table::InstanceParts: the parts of the instance map's scenes.
inline constexpr TableColumns kInstanceParts{
    "by id, on each call",
    {
        {0, "id", kInt, "the part's id"},
        {1, "value", kInt, "a number of the part", "GetTableData_Instance_Part"},
        {2, "position", kString, "the part's place, x|y; a row with fewer than two numbers gives nothing",
         "GetTableData_Instance_Part"},
    }};

// Table::InstanceNotes and Table::ActivityDungeonNotes: explanations, each a title and a text, which one getter
// gives. The game loads neither, so their getters give nothing.
consteval TableColumns<3> Explanations(std::string_view getter) {
    // Both tables have the same three cells, so the layout is written once and only the getter's
    // name varies. The 3 in the return type has to match the number of entries in this list, so a
    // new column means changing both. The id entry names no getter because it is the key that a
    // row is found by, not a value handed out; title and text both carry the name passed in. That
    // name is a string_view, which refers to characters without owning them, so callers pass a
    // string literal, whose characters last as long as the constants built from it.
    return {"by id, on each call",
            {
                {0, "id", kInt, "the explanation's id"},
                {1, "title", kString, "the explanation's title", getter},
                {2, "text", kString, "the explanation's text", getter},
            }};
}

// The call is consteval, so the description is built during compilation and nothing runs at
// start-up. The size is not written here: it is deduced from the returned TableColumns<3>, so it
// follows the helper's return type. Here cell 1 (title) and cell 2 (text) both end up with
// GetTableData_InstanceExplain as their getter, while cell 0 (id) has none. Being inline, the
// constant can sit in a header that several source files include and still be one object across
// the program.
inline constexpr TableColumns kInstanceNotes = Explanations("GetTableData_InstanceExplain");
// Differs from kInstanceNotes only in the getter that its title and text name; cell positions,
// types and the lookup by id come from the same helper. An edit inside Explanations therefore
// changes both descriptions at once. If one table's layout comes to differ, say with its text in
// cell 3 instead of 2, that table needs a column list of its own, as the other tables here have,
// since the helper takes nothing but the getter's name.
inline constexpr TableColumns kActivityDungeonNotes = Explanations("GetTableData_ActivityFbExplain");

}  // namespace tavimor
