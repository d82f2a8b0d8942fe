/*
 * Tells scripts about the hidden dungeons, the treasure behind each and the points that go with
 * its levels. An opened dungeon in the player's list gives a dungeon id, the hidden dungeon table
 * turns that into a treasure id, and the treasure table holds the texts and the lists by level.
 * Some functions start from a list position and others from a table id, and the two must not be
 * mixed up. UpdateTreasuerInfo is the one function here that changes the player's data.
 */
#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/dungeons.h"
#include "core/tables/treasures.h"
#include "player/dungeons.h"
#include "player/treasures.h"
#include "script/getters.h"

// Hidden dungeons, each of which guards one treasure.
namespace tavimor {
namespace {

const HideFbInfo* DungeonAt(int32_t position) { return ElementAt(Player<Dungeons>().hideFbList, position); }

// An empty row stands for a missing dungeon as well as for a missing treasure, so callers test
// only once.
TableRow TreasureOf(int32_t dungeonId) {
    const TableRow dungeon = FindRow(Table::HiddenDungeons, dungeonId);
    return dungeon ? FindRow(Table::Treasures, dungeon.Int(kHiddenDungeons["treasureId"])) : TableRow();
}

// 0 for a level that the list does not reach.
int32_t AtLevel(TableRow treasure, Column list, int32_t level) {
    // Levels count from 1 and the list from 0: with "10|20|30", level 2 reads place 1 and gives
    // 20, while level 4 reads place 3 and gives 0. The level may come straight from a script, so
    // it is widened to 64 bits first; subtracting 1 from the lowest 32-bit number would overflow.
    // Empty places are skipped by string_split, so in "10||30" the 30 belongs to level 2.
    return ValueAt(string_split(treasure.Text(list)), int64_t{level} - 1);
}

lua::Results GetHiddenFBInfo(int32_t position) {
    const HideFbInfo* dungeon = DungeonAt(position);
    // A position outside the list and a dungeon without a table row both end as an empty row,
    // which the next line tests.
    const TableRow row = dungeon ? FindRow(Table::HiddenDungeons, dungeon->fbId) : TableRow();
    if (!row) return {};
    const int32_t treasureId = row.Int(kHiddenDungeons["treasureId"]);
    // Both stay 0 when the loop finds no owned treasure with this id.
    int32_t pointsNeeded = 0;
    int32_t points = 0;
    // The loop runs to the end, so if the list held the id twice, the later entry would count.
    for (const CimeliaInfo& owned : Player<Treasures>().cimeliaList) {
        if (owned.cimeliaId != treasureId) continue;
        const TableRow treasure = FindRow(Table::Treasures, treasureId);
        // The treasure's row is needed only for one that the player owns. Without the row the
        // whole call gives nothing, whereas for a treasure not owned the dungeon's values still go
        // out.
        if (!treasure) return {};
        pointsNeeded = AtLevel(treasure, kTreasures["pointsNeeded"], owned.cimeliaLevel);
        points = static_cast<int32_t>(owned.cimeliaValue);
    }
    // Seven values in the order of the signature; the last is turned into a yes or no, so scripts
    // do not see the number itself.
    return {dungeon->name,         row.Int(kHiddenDungeons["value"]),
            dungeon->nodes.size(), treasureId,
            pointsNeeded,          points,
            dungeon->fbParam2 != 0};
}

lua::Results GetTreasureDescription(int32_t position) {
    constexpr int32_t kLevelsShown = 4;
    const HideFbInfo* dungeon = DungeonAt(position);
    const TableRow treasure = dungeon ? TreasureOf(dungeon->fbId) : TableRow();
    if (!treasure) return {};
    lua::Results results{treasure.Text(kTreasures["text3"]), treasure.Text(kTreasures["text2"])};
    // Adds four values even when the list is shorter, with 0 for the levels it lacks. That keeps
    // the last text in place 7, after two texts and four numbers.
    for (int32_t level = 1; level <= kLevelsShown; ++level)
        results.add(AtLevel(treasure, kTreasures["pointsByLevel"], level));
    return results.add(treasure.Text(kTreasures["text4"]));
}

// Needs no test of the row, because RowGetter calls it only for a row that exists. It has to stay
// a plain function or a lambda without captures, as RowGetter takes a function pointer.
lua::Results DescribeTreasure(TableRow row) {
    return {row.Text(kTreasures["name"]), row.Text(kTreasures["text3"]), row.Text(kTreasures["text2"]),
            row.Text(kTreasures["text4"]), row.Int(kTreasures["number5"])};
}

lua::Results GetTreasuerLevelInfo(int32_t dungeonId, int32_t level) {
    constexpr int32_t kMaxLevel = 30;
    const TableRow treasure = TreasureOf(dungeonId);
    if (!treasure) return {};
    // Level 30 is still read from the list, while 31 gives 0 even if the list goes on. Levels
    // below 1 are left to AtLevel. The treasure's id goes out too, since the script came with only
    // the dungeon's id.
    return {treasure.Int(kTreasures["pointType"]),
            level <= kMaxLevel ? AtLevel(treasure, kTreasures["pointsByLevel"], level) : 0, treasure.Id()};
}

}  // namespace

void RegisterHiddenDungeonFunctions(ScriptClass& global) {
    global
        .def<GetHiddenFBInfo>("GetHiddenFBInfo",
                              "position -> name, value, nodeCount, treasureId, pointsNeeded, points, fbParam2")
        .describe(
            "An opened hidden dungeon by list position, from 0: its name, the hidden dungeon table's value for it, "
            "its number of nodes, the treasure it guards, the points that the player's level of that treasure "
            "needs and the points he has (0 and 0 while he does not own it), and a yes-or-no value of the server's "
            "(meaning not given). Nothing when the table lacks the dungeon or an owned treasure.");
    global
        .def<GetTreasureDescription>("GetTableData_TreasureDescriptionInHiddenDungeonUI",
                                     "position -> text3, text2, points1, points2, points3, points4, text4")
        .describe(
            "The treasure that the opened hidden dungeon at that list position guards: two of its texts, the "
            "points that it gives at levels 1 to 4 (0 for a level that its list lacks), and a third text.");
    global.def("GetTreasuerNum", "-> count", [] { return RowCount(Table::Treasures); })
        .describe("The number of rows of the treasure table.");
    global
        .def("GetTreasuerInfo", "treasureId -> name, text3, text2, text4, value5",
             RowGetter(Table::Treasures, DescribeTreasure))
        .describe("A treasure's row: its name, three texts and a number for the scripts.");
    global.def<GetTreasuerLevelInfo>("GetTreasuerLevelInfo", "hiddenDungeonId, level -> pointType, points, treasureId")
        .describe(
            "The treasure that a hidden dungeon guards, by the dungeon's id: the kind of attribute point it gives "
            "(0 force, 1 intelligence, 2 physical, 3 celerity), the points at that level (1 to 30; 0 outside or "
            "past its list) and the treasure's id.");
    // Takes the treasure's id, such as GetTreasuerLevelInfo gives as its third result, not the id
    // of the dungeon.
    global
        .def("UpdateTreasuerInfo", "treasureId, level",
             [](int32_t id, int32_t level) { Player<Treasures>().SetCimeliaInfo(id, level); })
        .describe(
            "Sets the level of one of the player's treasures here, adding the treasure when he lacks it; the "
            "server is not told.");
}

}  // namespace tavimor
