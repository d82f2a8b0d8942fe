#pragma once

#include <vector>

#include "player/display_order.h"
#include "player/other_player.h"
#include "player/player_data.h"

namespace tavimor {

// Players in the order in which they arrived, and the order in which they are shown. Pointers into the list last until
// it changes.
class PlayerList {
public:
    using SortKey = uint32_t (*)(const sLBSFriendData& player, int32_t index);

    explicit PlayerList(SortKey sortKey) : sortKey_(sortKey) {}

    void Replace(const std::vector<friend_card_info>& players);
    void Add(const friend_card_info& player);
    void Remove(int64_t userId);

    int32_t Count() const { return CountOf(players_); }
    int32_t OnlineCount() const;
    // Null or -1 for what is not there.
    sLBSFriendData* At(int32_t index) { return ElementAt(players_, index); }
    const sLBSFriendData* Find(int64_t userId) const { return ElementAt(players_, IndexOf(userId)); }
    int32_t IndexOf(int64_t userId) const;
    int32_t IndexByOrder(int32_t position) const { return order_.IndexAt(position); }

private:
    std::vector<sLBSFriendData> players_;
    DisplayOrder order_;
    SortKey sortKey_;
};

class Friends : public PlayerComponent {
public:
    Friends();
    void Reset() override { *this = {}; }

    // The players whom the server has agreed to ask on the player's behalf. Only the low 32 bits of an id are kept,
    // so a wider one is never found again.
    void AddConfirmFriendId(int64_t id) { confirmedIds_.push_back(static_cast<int32_t>(id)); }
    bool GetConfirmFriendId(int64_t id) const;
    void RemoveConfirmFriendId(int64_t id);

    PlayerList list;
    PlayerList askList;  // who wants to be the player's friend

private:
    std::vector<int32_t> confirmedIds_;
};

void RequestGetFriendInfo();
void RequestGetFriendAskList();
void RequestAddFriend(int64_t userId);
// These two send nothing for a bad index, nor for an answer other than 0 and 1.
void RequestDelFriend(int32_t index);
void RequsetAskForFriend(REQ_IFAGREEFRIEND_STATE answer, int32_t index);

void RequestGiftOrReciveStamina(int64_t friendId, int32_t action);
void RequestBuyFriendLimit();

}  // namespace tavimor
