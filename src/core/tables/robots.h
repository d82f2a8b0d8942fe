#pragma once

namespace tavimor {

// Table::Robots: the opponents that the server plays itself.
enum class RobotColumn {
    Switch = 1,
    Name,
    Chips,
    CardGrade,
    BreakPoint,
    Money,
    ChipIds,
    ChipCounts,
    Level,
    Rank,
    HeadIcon
};

}  // namespace tavimor
