/*
 * Keeps the friends and strangers offered as dungeon helpers, merges them for the screen and
 * tracks which one is chosen. The choice is a position plus a flag saying which list it counts in,
 * so the two have to be set together.
 */
#include "player/dungeon_helpers.h"

#include "base/clock.h"
#include "base/lists.h"
#include "core/events.h"
#include "player/requests.h"

namespace tavimor {
namespace {

constexpr int kMaxStrangersOffered = 5;

int32_t IndexOf(const std::vector<sLBSFriendData>& players, int64_t userId) {
    return PositionBy(players, &sLBSFriendData::player_id, userId);
}

}  // namespace

void DungeonHelpers::Reset() {
    Clear();
    // Clear leaves this time alone. After a reset the interval since the last arrival is counted
    // from 1970, and so is very long.
    arrivalTime = 0;
}

void DungeonHelpers::Clear() {
    friends.clear();
    strangers.clear();
    inviteCount = 0;
    inviteIndex = -1;
}

std::vector<sTotalLBSFriendData> DungeonHelpers::SortInvite() const {
    std::vector<sTotalLBSFriendData> offered;
    int strangersOffered = 0;
    for (const uint8_t status : {0, 1}) {
        for (int32_t index = 0; index < CountOf(friends); ++index) {
            if (friends[index].helper_status == status) offered.push_back({true, index, &friends[index]});
        }
        for (int32_t index = 0; index < CountOf(strangers); ++index) {
            // The count runs on through both passes: with three strangers of status 0 and four of
            // status 1, all three and then two more are offered.
            if (strangers[index].helper_status == status && strangersOffered++ < kMaxStrangersOffered)
                offered.push_back({false, index, &strangers[index]});
        }
    }
    return offered;
}

const sLBSFriendData* DungeonHelpers::Chosen() const {
    return ElementAt(IsFriendChosen() ? friends : strangers, inviteIndex);
}

bool DungeonHelpers::UseChosen() {
    if (inviteIndex == -1) return false;
    // The position is withdrawn as the entry goes, or it would point at whoever moves up. A second
    // call therefore returns false.
    EraseAt(IsFriendChosen() ? friends : strangers, std::exchange(inviteIndex, -1));
    ++inviteCount;
    return true;
}

void DungeonHelpers::RemoveInviteFriendById(int64_t userId) { EraseAt(friends, IndexOf(friends, userId)); }

void DungeonHelpers::ModifyInviteFriendStatusById(int64_t userId) {
    const int32_t index = IndexOf(strangers, userId);
    if (index == -1) return;
    friends.push_back(strangers[index]);
    EraseAt(strangers, index);
}

int64_t DungeonHelpers::GetRequestInviteListIntervalTime() const { return WallSeconds() - arrivalTime; }

void RequestInviteFriend() {
    SendRequest<PktCS_ReqCombatInvite>();
    RaiseEvent<GED_CONNECT_SHOW>("Connect");
}

}  // namespace tavimor
