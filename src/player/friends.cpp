/*
 * Keeps the friend list and the list of askers, and sends the friend messages. A PlayerList holds
 * players by arrival, and a display order of indexes computed with its sort key, so each change to
 * the players rebuilds that order. Sending a request leaves both lists as they are.
 */
#include "player/friends.h"

#include <algorithm>

#include "base/lists.h"
#include "player/requests.h"

namespace tavimor {
namespace {

// The screens are laid out for offline friends coming first.
uint32_t FriendOrder(const sLBSFriendData& player, int32_t index) {
    // An offline player at index 3 gets 3 and an online one at index 0 gets 1000000, so within
    // each group the order of arrival holds.
    return (player.offline == 1 ? 0 : 1'000'000) + index;
}

// Order value 2 at index 5 gives 205. Neighbouring order values stay apart for lists of up to 100
// players.
uint32_t FriendAskItemOrder(const sLBSFriendData& player, int32_t index) { return player.orderValue * 100 + index; }

void RequestUpdateFriend(PktCS_ReqUpdateFriend::Operation operation, int64_t userId) {
    PktCS_ReqUpdateFriend request;
    request.operation = operation;
    request.target_id = userId;
    SendRequest(request);
}

}  // namespace

void PlayerList::Replace(const std::vector<friend_card_info>& players) {
    players_ = std::vector<sLBSFriendData>(players.begin(), players.end());
    order_.Rebuild(players_, sortKey_);
}

void PlayerList::Add(const friend_card_info& player) {
    players_.emplace_back(player);
    order_.Rebuild(players_, sortKey_);
}

void PlayerList::Remove(int64_t userId) {
    EraseAt(players_, IndexOf(userId));
    order_.Rebuild(players_, sortKey_);
}

int32_t PlayerList::OnlineCount() const {
    return static_cast<int32_t>(std::ranges::count(players_, 0, &sLBSFriendData::offline));
}

int32_t PlayerList::IndexOf(int64_t userId) const { return PositionBy(players_, &sLBSFriendData::player_id, userId); }

// Reset assigns a fresh object, which gets its two sort keys back through this constructor.
Friends::Friends() : list(FriendOrder), askList(FriendAskItemOrder) {}

bool Friends::GetConfirmFriendId(int64_t id) const { return std::ranges::count(confirmedIds_, id) > 0; }

void Friends::RemoveConfirmFriendId(int64_t id) {
    // Erases the first match, so an id that was added twice stays confirmed until it is removed
    // again.
    if (const auto found = std::ranges::find(confirmedIds_, id); found != confirmedIds_.end())
        confirmedIds_.erase(found);
}

void RequestGetFriendInfo() { SendRequest<PktCS_ReqFriendInfo>(); }

void RequestGetFriendAskList() { SendRequest<PktCS_ReqAddFriendList>(); }

void RequestAddFriend(int64_t userId) { RequestUpdateFriend(PktCS_ReqUpdateFriend::Operation::Add, userId); }

void RequestDelFriend(int32_t index) {
    // The index counts by arrival; a position on the screen has to go through IndexByOrder first.
    if (const sLBSFriendData* player = Player<Friends>().list.At(index))
        RequestUpdateFriend(PktCS_ReqUpdateFriend::Operation::Delete, player->player_id);
}

void RequsetAskForFriend(REQ_IFAGREEFRIEND_STATE answer, int32_t index) {
    const sLBSFriendData* asker = Player<Friends>().askList.At(index);
    if (!asker || (answer != 0 && answer != 1)) return;
    PktCS_ReqIfAgreeFriend request;
    request.agree_state = answer;
    request.asker_id = asker->player_id;
    SendRequest(request);
}

void RequestGiftOrReciveStamina(int64_t friendId, int32_t action) {
    PktCS_ReqEachOtherPhysical request;
    request.friend_id = friendId;
    request.gift_action = static_cast<uint8_t>(action);
    SendRequest(request);
}

void RequestBuyFriendLimit() { SendRequest<PktCS_ReqBuyFriendUplimit>(); }

}  // namespace tavimor
