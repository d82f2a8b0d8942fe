#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::InviteTasks: a prize for having brought in so many players. The game never loads the table, so its getters
// give nothing, and GetInviteTaskNum 0.
inline constexpr TableColumns kInviteTasks{
    "by id, on each call; in file order for GetIsAnyInvitePrizeObtainable, which takes a task's prize by its line",
    {
        {0, "id", kInt, "the task's id, which its prize state goes by", "GetInviteTaskInfo"},
        {1, "inviteType", kInt, "the invite type whose invited friends are counted",
         "GetInviteTaskInfo, GetIsAnyInvitePrizeObtainable"},
        {2, "friendsNeeded", kInt, "how many invited friends of that type the prize needs",
         "GetInviteTaskInfo, GetIsAnyInvitePrizeObtainable"},
        {3, "text3", kString, "a text for the scripts", "GetInviteTaskInfo"},
        {4, "text4", kString, "a text for the scripts", "GetInviteTaskInfo"},
        {5, "text5", kString, "a text for the scripts", "GetInviteTaskInfo"},
        {6, "text6", kString, "a text for the scripts", "GetInviteTaskInfo"},
        {7, "number7", kInt, "a number for the scripts", "GetInviteTaskInfo"},
        {8, "number8", kInt, "a number for the scripts", "GetInviteTaskInfo"},
        {9, "number9", kInt, "a number for the scripts, the second result", "GetInviteTaskInfo"},
    }};

}  // namespace tavimor
