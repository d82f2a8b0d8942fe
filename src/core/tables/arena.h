#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::ArenaRankRewards: what the arena's ranks earn. A reward is a "|" list, of which the scripts get the length
// and the first number; an empty list, or one whose first number is below 0, gives 0 and -1.
inline constexpr TableColumns kArenaRankRewards{
    "by id, on each call",
    {
        {0, "id", kInt, "the reward's id"},
        {1, "title", kString, "the reward's title", "GetTableData_RankReward"},
        {2, "reward1", kString, "the first reward", "GetTableData_RankReward"},
        {3, "reward2", kString, "the second reward", "GetTableData_RankReward"},
        {4, "reward3", kString, "the third reward", "GetTableData_RankReward"},
        {5, "reward4", kString, "the fourth reward", "GetTableData_RankReward"},
        {6, "reward5", kString, "the fifth reward", "GetTableData_RankReward"},
    }};

// Table::ArenaRewards, which the game never loads.
inline constexpr TableColumns kArenaRewards{
    "by id, on each call",
    {
        {0, "id", kInt, "the reward's id"},
        {1, "RewardType", kInt, "the reward's type", "GetTableData_ArenaReward(RewardType)"},
        {2, "RewardArg", kInt, "the number that goes with its type", "GetTableData_ArenaReward(RewardArg)"},
        ColumnSpec{3, "IconPic", kString, "its icon", "GetTableData_ArenaReward(IconPic)"}.Naming(kPictures),
        ColumnSpec{4, "IconFramePic", kString, "the frame around its icon", "GetTableData_ArenaReward(IconFramePic)"}
            .Naming(kPictures),
        {5, "RewardCondition", kInt, "the condition for it", "GetTableData_ArenaReward(RewardCondition)"},
    }};

}  // namespace tavimor
