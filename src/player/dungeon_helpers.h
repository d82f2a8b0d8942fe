#pragma once

#include <string>
#include <vector>

#include "player/other_player.h"
#include "player/player_data.h"

namespace tavimor {

// An entry of the one list in which the screen offers friends and strangers.
struct sTotalLBSFriendData {
    bool isFriend;
    int32_t sourceIndex;
    const sLBSFriendData* data;
};

// The players whose card can be taken into a dungeon, and the one that is chosen. Pointers into the lists last until
// these change.
class DungeonHelpers : public PlayerComponent {
public:
    void Reset() override;
    // Empties the lists and forgets the choice.
    void Clear();

    // Those with status 0 before those with 1, friends before strangers, and no more than five strangers.
    std::vector<sTotalLBSFriendData> SortInvite() const;

    bool IsFriendChosen() const { return inviteIndexIsFriend == 1; }
    // Null when the choice names nobody.
    const sLBSFriendData* Chosen() const;
    // Takes the chosen helper off the list and counts him as used; false when there was no choice.
    bool UseChosen();

    void RemoveInviteFriendById(int64_t userId);
    // Moves a stranger who has become a friend.
    void ModifyInviteFriendStatusById(int64_t userId);

    int64_t GetRequestInviteListIntervalTime() const;

    std::vector<sLBSFriendData> friends;
    std::vector<sLBSFriendData> strangers;
    int32_t inviteIndex = -1;
    int32_t inviteIndexIsFriend = 0;
    int32_t inviteCount = 0;  // used since the lists arrived
    int64_t arrivalTime = 0;
    std::string returnEvent;  // the screen gets this back with the lists
};

void RequestInviteFriend();

}  // namespace tavimor
