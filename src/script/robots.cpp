#include "core/tables/robots.h"

#include "engine/lua/script_class.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using enum RobotColumn;

const std::vector<Attribute> kRobotInfo = {
    {"switch", {IntAt(Switch)}, "the robot's switch, a number"},
    {"name", {TextAt(Name)}, "the robot's name, a text"},
    {"chips", {TextAt(Chips)}, "the robot's chips, a text"},
    {"cardgrade", {TextAt(CardGrade)}, "the grades of the robot's cards, a text"},
    {"breakpoint", {TextAt(BreakPoint)}, "the robot's break points, a text"},
    {"money", {IntAt(Money)}, "the robot's money, a number"},
    {"chipid", {TextAt(ChipIds)}, "the ids of the chips that the robot holds, a text"},
    {"chipnum", {TextAt(ChipCounts)}, "how many of each chip the robot holds, a text"},
    {"userlevel", {IntAt(Level)}, "the robot's level, a number"},
    {"rank", {IntAt(Rank)}, "the robot's rank, a number"},
    {"headicon", {TextAt(HeadIcon)}, "the robot's head icon, a text"},
};

}  // namespace

void RegisterRobotFunctions(ScriptClass& global) {
    global.def("GetTableData_RobotInfo", "robotId, key -> value", AttributeGetter(Table::Robots, kRobotInfo))
        .takesKeys(KeysOf(kRobotInfo));
}

}  // namespace tavimor
