#pragma once

#include <optional>
#include <string>

#include "protocol/friends.h"

namespace tavimor {

// Another player in one of the lists: a friend, one who asks to be, or a helper for a dungeon.
struct sLBSFriendData : friend_card_info {
    sLBSFriendData() = default;
    // Looks the head icon up in the card table.
    explicit sLBSFriendData(friend_card_info sent);

    std::optional<std::string> headIcon;  // none when the table lacks the shown card
    bool staminaReceived = false;         // since the list arrived
};

}  // namespace tavimor
