#include "core/tables/robots.h"

#include "engine/lua/script_class.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using enum RobotColumn;

const std::vector<Attribute> kRobotInfo = {
    {"switch", {IntAt(Switch)}},          {"name", {TextAt(Name)}},
    {"chips", {TextAt(Chips)}},           {"cardgrade", {TextAt(CardGrade)}},
    {"breakpoint", {TextAt(BreakPoint)}}, {"money", {IntAt(Money)}},
    {"chipid", {TextAt(ChipIds)}},        {"chipnum", {TextAt(ChipCounts)}},
    {"userlevel", {IntAt(Level)}},        {"rank", {IntAt(Rank)}},
    {"headicon", {TextAt(HeadIcon)}},
};

}  // namespace

void RegisterRobotFunctions(ScriptClass& global) {
    global.def("GetTableData_RobotInfo", "robotId, key -> value", AttributeGetter(Table::Robots, kRobotInfo));
}

}  // namespace tavimor
