#pragma once

// "Ids" columns are lists separated by "|".
namespace tavimor {

enum class DungeonColumn {
    Name = 1,
    Introduction = 8,
    NodeIds = 9,
    EliteNodeIds = 10,
    MapImage = 11,
    MapExtra = 12,
    DramaIds = 13
};

enum class DungeonNodeColumn {
    Name = 1,
    BattleIds = 3,
    HiddenValue = 9,
    Level = 11,
    Info = 12,
    HasGuide,
    GuideText,
    DramaIds
};

enum class HiddenDungeonColumn { Name = 1, TreasureId = 3, Value = 8, NodeValues = 9 };

enum class DramaColumn { Kind = 1, FirstValue = 2, SecondValue = 3, Text = 4 };

}  // namespace tavimor
