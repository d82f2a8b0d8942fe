#pragma once

namespace tavimor {

// Table::InviteTasks: a prize for having brought in so many players.
enum class InviteTaskColumn { InviteType = 1, FriendsNeeded, Text3, Text4, Text5, Text6, Value7, Value8, Value9 };

}  // namespace tavimor
