/*
 * Lets Lua read single cells of the robots table by robot id and a key string. One list,
 * kRobotInfo, drives both the lookup and the keys shown in the function's description, so the two
 * can't drift apart.
 */
#include "core/tables/robots.h"

#include "engine/lua/script_class.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

// Each entry holds the key a script passes, the cell it reads and the text for the description.
// Cells marked as a text, such as chipid and chipnum, reach the script unsplit. A new key needs
// only a new entry here.
const std::vector<Attribute> kRobotInfo = {
    {"switch", {CellAt(kRobots["switch"])}, "the robot's switch, a number"},
    {"name", {CellAt(kRobots["name"])}, "the robot's name, a text"},
    {"chips", {CellAt(kRobots["chips"])}, "the robot's chips, a text"},
    {"cardgrade", {CellAt(kRobots["cardgrade"])}, "the grades of the robot's cards, a text"},
    {"breakpoint", {CellAt(kRobots["breakpoint"])}, "the robot's break points, a text"},
    {"money", {CellAt(kRobots["money"])}, "the robot's money, a number"},
    {"chipid", {CellAt(kRobots["chipid"])}, "the ids of the chips that the robot holds, a text"},
    {"chipnum", {CellAt(kRobots["chipnum"])}, "how many of each chip the robot holds, a text"},
    {"userlevel", {CellAt(kRobots["userlevel"])}, "the robot's level, a number"},
    {"rank", {CellAt(kRobots["rank"])}, "the robot's rank, a number"},
    {"headicon", {CellAt(kRobots["headicon"])}, "the robot's head icon, a text"},
};

}  // namespace

void RegisterRobotFunctions(ScriptClass& global) {
    global.def("GetTableData_RobotInfo", "robotId, key -> value", AttributeGetter(Table::Robots, kRobotInfo))
        .describe("One cell of the robot's row in the robots table, found by the low 32 bits of its user id.")
        .takesKeys(KeysOf(kRobotInfo));
}

}  // namespace tavimor
