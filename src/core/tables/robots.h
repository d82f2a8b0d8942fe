#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Robots: the opponents that the server plays itself.
inline constexpr TableColumns kRobots{
    "by id, on each call: a robot's user id",
    {
        {0, "id", kInt, "the robot's id, the low 32 bits of its user id"},
        {1, "switch", kInt, "the robot's switch", "GetTableData_RobotInfo(switch)"},
        {2, "name", kString, "its name", "GetTableData_RobotInfo(name)"},
        {3, "chips", kString, "its chips", "GetTableData_RobotInfo(chips)"},
        {4, "cardgrade", kString, "the grades of its cards", "GetTableData_RobotInfo(cardgrade)"},
        {5, "breakpoint", kString, "its break points", "GetTableData_RobotInfo(breakpoint)"},
        {6, "money", kInt, "its money", "GetTableData_RobotInfo(money)"},
        {7, "chipid", kString, "the ids of the chips that it holds", "GetTableData_RobotInfo(chipid)"},
        {8, "chipnum", kString, "how many of each chip it holds", "GetTableData_RobotInfo(chipnum)"},
        {9, "userlevel", kInt, "its level", "GetTableData_RobotInfo(userlevel)"},
        {10, "rank", kInt, "its rank", "GetTableData_RobotInfo(rank)"},
        ColumnSpec{11, "headicon", kString,
                   "its head icon; a plunder target that is a robot without a row shows \"-1\"",
                   "GetTableData_RobotInfo(headicon), GetPlunderTargetInfo"}
            .Naming(kPictures),
    }};

}  // namespace tavimor
