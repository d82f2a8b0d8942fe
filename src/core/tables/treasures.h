#pragma once

namespace tavimor {

// PointsByLevel is a list separated by "|", from level 1.
enum class TreasureColumn { Name = 1, Text2, Text3, Text4, Value5, PointType, PointsByLevel, PointsNeeded };

}  // namespace tavimor
