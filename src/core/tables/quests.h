#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::Quests: the quests of the task screen. The reward lists are separated by "|"; "-1" is none. A quest's reward
// type is that of the last of these that it has: diamonds 0, gold 1, rewardList2 2, rewardCards 3, rewardItems 4,
// rewardList6 6.
inline constexpr TableColumns kQuests{
    "by id, on each call; the counts of quests look up the ids from 0 to one less than the number of rows; "
    "GetTaskNum counts them",
    {
        {0, "id", kInt, "the quest's id, 0 to 1499"},
        {1, "taskType", kInt,
         "the task type, 0 to 3, as the task screen gets it (-1 for any other number); a quest whose type is -1 is "
         "never counted as claimable",
         "GetTaskInfo, GetTaskUnRewardedNum"},
        {2, "name", kString, "the quest's name", "GetTaskInfo"},
        {3, "description", kString,
         "the quest's description; a daily-dungeon quest (condition 17) shows \"Clearance\" and today's place instead",
         "GetTaskInfo"},
        {4, "text4", kString, "a text for the task screen", "GetTaskInfo"},
        {5, "text5", kString, "a text for the task screen", "GetTaskInfo"},
        {6, "prerequisite", kInt, "the quest that must be done before this one is open",
         "GetTaskInfo, GetTaskUnRewardedNum, IsAnyTaskObtainable"},
        {7, "condition", kInt,
         "the condition type, which says how progress and target are worked out; 15 (PvP battles) is closed below "
         "level 10",
         "GetTaskInfo, GetTaskUnRewardedNum, IsAnyTaskObtainable"},
        {8, "parameters", kString,
         "the condition's parameters, numbers separated by \"|\", padded with -1 to eight; a negative one is not set",
         "GetTaskInfo, GetTaskUnRewardedNum, IsAnyTaskObtainable"},
        {9, "number9", kInt, "a number for the task screen", "GetTaskInfo"},
        {10, "number10", kInt, "a number for the task screen, the first result", "GetTaskInfo"},
        {11, "diamonds", kInt, "the diamonds of the reward, added to the account when it is claimed if above 0",
         "GetTaskInfo, ReqTaskCompleteWithID"},
        {12, "gold", kInt, "the gold of the reward, added to the account when it is claimed if above 0",
         "GetTaskInfo, GetTaskCoin, ReqTaskCompleteWithID"},
        {13, "rewardList2", kString, "the reward list of reward type 2", "GetTaskInfo"},
        {14, "rewardCards", kString,
         "the reward's card template ids (reward type 3); the number that it starts with is the reward value, and "
         "quest 155's names the card given for inviting friends",
         "GetTaskInfo, GetInviteFriendPrizeImage"},
        {15, "rewardItems", kString,
         "the reward's items (reward type 4); a claimed reward that has them asks the server for the items again",
         "GetTaskInfo, ReqTaskCompleteWithID"},
        {17, "warCredit", kInt, "the war credit of the reward, added to the account when it is claimed if above 0",
         "ReqTaskCompleteWithID"},
        {18, "peerageValue", kInt, "the peerage value of the reward, added when it is claimed if above 0",
         "ReqTaskCompleteWithID"},
        {23, "rewardList6", kString,
         "the reward list of reward type 6; its first entry is the reward value, -1 when it is empty", "GetTaskInfo"},
    }};

// Table::ActiveTasks: the tasks of the daily activity screen, which the server's configuration names by id.
inline constexpr TableColumns kActiveTasks{"by the task id of the server's configuration, on each call",
                                           {
                                               {0, "id", kInt, "the task's id", "GetActiveTaskInfo"},
                                               {1, "number1", kInt, "a number for the scripts", "GetActiveTaskInfo"},
                                               {2, "text2", kString, "a text for the scripts", "GetActiveTaskInfo"},
                                               {3, "text3", kString, "a text for the scripts", "GetActiveTaskInfo"},
                                               {5, "text5", kString, "a text for the scripts", "GetActiveTaskInfo"},
                                               {7, "number7", kInt, "a number for the scripts", "GetActiveTaskInfo"},
                                               {8, "number8", kInt, "a number for the scripts", "GetActiveTaskInfo"},
                                           }};

}  // namespace tavimor
