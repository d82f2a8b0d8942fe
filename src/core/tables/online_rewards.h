#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::OnlineRewards: a row is a line of rewards that come one by one at an interval of time online.
inline constexpr TableColumns kOnlineRewards{
    "by id, on each call; GetOnlineRewardMaxTimes walks the ids from 0 up to the first that has no row",
    {
        {0, "id", kInt, "the line's id"},
        {1, "CoolDown", kInt, "the interval in minutes, which should be above 0",
         "GetTableData_OnlineCards(CoolDown), GetOnlineRewardCoolDown, GetOnlineRewardTimes, "
         "GetOnlineRewardRealMinute, GetOnlineRewardCouldGet"},
        {2, "Type", kInt,
         "the kind: 0, the first reward is due at once; 1, after an interval; another kind counts no rewards taken, "
         "and GetOnlineRewardCouldGet gives nothing for it",
         "GetTableData_OnlineCards(Type), GetOnlineRewardRealMinute, GetOnlineRewardCouldGet"},
        {3, "Times", kInt, "how many rewards the line gives, added up by GetOnlineRewardMaxTimes",
         "GetTableData_OnlineCards(Times), GetOnlineRewardMaxTimes"},
        {4, "cardIds", kString, "cards, ids separated by \"|\"; a position past the list gives -1",
         "GetTableData_OnlineCardsID"},
    }};

// Table::OnlineRewardTips: the tips of the online rewards.
inline constexpr TableColumns kOnlineRewardTips{"by id, on each call",
                                                {
                                                    {0, "id", kInt, "the tip's id"},
                                                    {1, "text", kString, "the tip", "GetOnlineRewardTips"},
                                                }};

}  // namespace tavimor
