/*
 * Applies the answers about friends: the lists of friends and of askers, requests and deletions,
 * gifts of stamina, and the limit on friends. Where the server confirms a change, the shared lists
 * are edited in place, and the dungeon helpers along with them where they name the same player.
 * Where it reports a conflict, the lists here may be out of date, so most such branches ask for
 * them again and show a prompt. Results are cast to the enums below, and a number without a case
 * passes through the switch without effect.
 */
#include "player/friends.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/log.h"
#include "core/events.h"
#include "net/network_manager.h"
#include "net/registry.h"
#include "player/active_tasks.h"
#include "player/dungeon_helpers.h"
#include "player/user_data.h"
#include "protocol/friends.h"

namespace tavimor {
namespace {

// The numbers are the server's, and the gaps matter: NotFound is 3, so AlreadyFriend is 4 and
// AlreadyAsked 5; NoSuchPlayer is 7, followed by 8 and 9. A name inserted in the middle would
// shift those after it up to the next explicit value.
enum class UpdateResult {
    Asked,
    Deleted,
    NotFound = 3,
    AlreadyFriend,
    AlreadyAsked,
    NoSuchPlayer = 7,
    IAmFull,
    HeIsFull
};
// Jumps from Refused = 1 to HeIsFull = 5, then goes on with 6 and 7.
enum class AgreeResult { Accepted, Refused, HeIsFull = 5, IAmFull, AlreadyFriend };
// Counts from 0 to 4, leaves out 5, and goes on with Refused = 6 and ReceivedEnough = 7.
enum class GiftResult { Failed, Received, Given, AlreadyGiven, AlreadyReceived, Refused = 6, ReceivedEnough };
enum class BuyLimitResult { Bought, NoneLeft, TooFewDiamonds };

// The list is replaced as a whole, so friends missing from the answer disappear; a refusal keeps
// the old one.
void OnFriends(const PktSC_AckFriendInfo& answer) {
    if (answer.result != 0) return;
    Player<Friends>().list.Replace(answer.entries);
    RaiseEvent<GED_USER_DATA_CHANGED_FRIEND>();
}

void OnAskers(const PktSC_AckAddFriendList& answer) {
    if (answer.result != 0) return;
    // A copy, since the answer is const and two fields are zeroed before the entries are stored.
    std::vector<friend_card_info> askers = answer.entries;
    // The request screen shows neither of these.
    for (friend_card_info& asker : askers) asker.attrWord = asker.card.breakPoint = 0;
    Player<Friends>().askList.Replace(askers);
    RaiseEvent<GED_USER_DATA_CHANGED_FRIEND>();
}

// Takes the player out of the three places that may hold the id: those noted as asked, the friend
// list and the dungeon helpers. The event comes after them, so no listener finds the friend in one
// and not in another.
void ForgetFriend(int64_t userId) {
    Player<Friends>().RemoveConfirmFriendId(userId);
    Player<Friends>().list.Remove(userId);
    Player<DungeonHelpers>().RemoveInviteFriendById(userId);
    RaiseEvent<GED_ACKDELSTRANGE_SUCCESS>();
}

// One packet answers both asking for a friend and deleting one, so the result alone says which of
// the two took place.
void OnUpdateFriend(const PktSC_AckUpdateFriend& answer) {
    using enum UpdateResult;
    switch (static_cast<UpdateResult>(answer.result)) {
        // Falls through on purpose: a new request is noted first and then raises the same event as
        // one already made.
        case Asked: Player<Friends>().AddConfirmFriendId(answer.friend_id); [[fallthrough]];
        case AlreadyAsked: return RaiseEvent<GED_ADDFRIEND_STATUS>();
        case Deleted: return ForgetFriend(answer.friend_id);
        case NotFound: return RaiseEvent<GED_SHOW_PROMPT>("s_friend_notfind");
        case AlreadyFriend: return RaiseEvent<GED_SHOW_PROMPT>("HaveBennYourFriendToCantAdd");
        case NoSuchPlayer: return RaiseEvent<GED_SHOW_PROMPT>("ThereBeNoMan");
        case IAmFull: return RaiseEvent<GED_SHOW_PROMPT>("MineFriendFull");
        case HeIsFull: return RaiseEvent<GED_SHOW_PROMPT>("HisFriendFull");
    }
}

// Turns an asker into a friend. The first event goes out while both lists are still unchanged and
// the second once they are done, so a listener that reads the lists has to use the second.
void Befriend(int64_t askerId, const friend_card_info& newFriend) {
    RaiseEvent<GED_ACKADDSTRANGE_SUCCESS>();
    // Removal goes by the asker's id, while the entry added below is the one the answer brings,
    // not the one from the ask list.
    Player<Friends>().askList.Remove(askerId);
    Player<DungeonHelpers>().ModifyInviteFriendStatusById(askerId);
    Player<Friends>().list.Add(newFriend);
    RaiseEvent<GED_USER_DATA_CHANGED_FRIEND>();
    Player<ActiveTasks>().SetActiveTaskProgress(kAcceptFriendTask, 1);
}

// Used where the answer doesn't say what changed, so both lists are fetched instead of edited.
void RequestBothLists() {
    RequestGetFriendAskList();
    RequestGetFriendInfo();
}

// The prompts go out right after the requests, without waiting for the lists to arrive.
void OnAgree(const PktSC_AckIfAgreeFriend& answer) {
    using enum AgreeResult;
    switch (static_cast<AgreeResult>(answer.result)) {
        case Accepted: return Befriend(answer.asker_id, answer.new_friend);
        case Refused: return RequestBothLists();
        case HeIsFull: RequestBothLists(); return RaiseEvent<GED_SHOW_PROMPT>("HisFriendFull");
        case IAmFull: RequestBothLists(); return RaiseEvent<GED_SHOW_PROMPT>("MineFriendFull");
        case AlreadyFriend:
            // The asker can be removed here, so only the friend list, which evidently lacked this
            // friend, is asked for again.
            Player<Friends>().askList.Remove(answer.asker_id);
            RequestGetFriendInfo();
            RaiseEvent<GED_SHOW_PROMPT>("HaveBennYourFriendToCantAdd");
            return LogInfo("we already be friend");
    }
}

void TakeStaminaGift(const PktSC_AckEachOtherPhy& gift) {
    // Has to come before the copy below. SetUserInfo stores the whole copy, so one taken earlier
    // would bring the old stamina back. The value is the new total, not the size of the gift.
    GetUserInfo().stamina = static_cast<uint16_t>(gift.stamina);
    UserInfo info = GetUserInfo();
    info.friendGiftReceiveCount = gift.received_gift_count;
    Player<UserData>().SetUserInfo(std::move(info));

    PlayerList& friends = Player<Friends>().list;
    // Someone who is no longer in the friend list gives a null pointer here. The mark is then
    // skipped, but the stamina counts and both events still follow.
    if (sLBSFriendData* giver = friends.At(friends.IndexOf(gift.friend_id))) giver->staminaReceived = true;
    RaiseEvent<GED_UPDATE_FRIEND>();
    RaiseEvent<GED_SHOW_PRESENTPROPMT>(gift.friend_id);
}

// A refused gift means that the screen is out of date.
void RefreshFriendScreen() {
    RequestGetFriendInfo();
    // Ties GED_UPDATE_FRIEND to the end of the wait for the list just asked for, so the screen
    // redraws with the fresh list and not with the old one.
    CNetworkManager::SharedManager()->Awaited().SetAckFinishEvent<GED_UPDATE_FRIEND>();
}

// Only a gift received changes the player's records. A gift given just redraws the screen, and the
// remaining results refresh the list, three of them with a prompt.
void OnStaminaGift(const PktSC_AckEachOtherPhy& answer) {
    using enum GiftResult;
    switch (static_cast<GiftResult>(answer.result)) {
        case Received: return TakeStaminaGift(answer);
        case Given: return RaiseEvent<GED_UPDATE_FRIEND>();
        case AlreadyGiven: RefreshFriendScreen(); return RaiseEvent<GED_SHOW_PROMPT>("AlreadyGift");
        case AlreadyReceived: RefreshFriendScreen(); return RaiseEvent<GED_SHOW_PROMPT>("AlreadyReceive");
        case ReceivedEnough: RefreshFriendScreen(); return RaiseEvent<GED_SHOW_PROMPT>("ReceiveCountMax");
        case Failed:
        // Shares the branch above: the list is refreshed without a prompt.
        case Refused: return RefreshFriendScreen();
    }
}

void RaiseFriendLimit(const PktSC_AckBuyFriendUplimit& answer) {
    UserInfo& info = GetUserInfo();
    // Has to run before friendLimitInfo4 is overwritten below, as it still holds the price just
    // paid. With 500 diamonds and a price of 50 the player keeps 450, and the field then takes the
    // next price. Widening to int32_t before the minus sign makes the negation a signed 32-bit
    // one.
    info.diamonds = WrappingAdd(info.diamonds, -int32_t{info.friendLimitInfo4});
    info.friendLimitInfo1 = answer.friend_limit_values[0];
    info.friendLimitInfo2 = answer.friend_limit_values[1];
    info.friendLimitInfo3 = answer.friend_limit_values[2];
    info.friendLimitInfo4 = answer.friend_limit_values[3];
    info.friendLimitInfo5 = answer.friend_limit_flag;
    RaiseEvent<GED_SHOW_PROMPT>("PP_Buy_Success");
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

// Diamonds and limits change only when the purchase went through; the two refusals just show a
// prompt.
void OnBuyFriendLimit(const PktSC_AckBuyFriendUplimit& answer) {
    using enum BuyLimitResult;
    switch (static_cast<BuyLimitResult>(answer.result)) {
        case Bought: return RaiseFriendLimit(answer);
        case NoneLeft: return RaiseEvent<GED_SHOW_PROMPT>("BuyBagCountUsedUp");
        case TooFewDiamonds: return RaiseEvent<GED_SHOW_PROMPT>("DiamondsNotEnough");
    }
}

}  // namespace

void RegisterFriendAnswers() {
    HandleAnswer(OnFriends, {{0, "listed", {{GED_USER_DATA_CHANGED_FRIEND}}, {}, "the friend list is replaced"},
                             {-1, "refused", {}}});
    HandleAnswer(
        OnAskers,
        {{0, "listed", {{GED_USER_DATA_CHANGED_FRIEND}}, {}, "the list of players who ask to be friends is replaced"},
         {-1, "refused", {}}});
    HandleAnswer(
        OnUpdateFriend,
        {{0, "asked", {{GED_ADDFRIEND_STATUS}}, {}, "the player is noted as asked"},
         {1, "deleted", {{GED_ACKDELSTRANGE_SUCCESS}}, {}, "the friend leaves the friend list and the helpers"},
         {3, "not found", {{GED_SHOW_PROMPT, "s_friend_notfind"}}},
         {4, "already a friend", {{GED_SHOW_PROMPT, "HaveBennYourFriendToCantAdd"}}},
         {5, "already asked", {{GED_ADDFRIEND_STATUS}}},
         {7, "no such player", {{GED_SHOW_PROMPT, "ThereBeNoMan"}}},
         {8, "own friend list full", {{GED_SHOW_PROMPT, "MineFriendFull"}}},
         {9, "the other's friend list full", {{GED_SHOW_PROMPT, "HisFriendFull"}}}});
    // For results 1, 5 and 6 the requests are listed in the order in which RequestBothLists sends
    // them: the askers first, then the friends.
    HandleAnswer(OnAgree, {{0,
                            "accepted",
                            {{GED_ACKADDSTRANGE_SUCCESS}, {GED_USER_DATA_CHANGED_FRIEND}},
                            {},
                            "the asker leaves the ask list and joins the friend list"},
                           {1, "refused", {}, {PktCS_ReqAddFriendList::kId, PktCS_ReqFriendInfo::kId}},
                           {5,
                            "the other's friend list full",
                            {{GED_SHOW_PROMPT, "HisFriendFull"}},
                            {PktCS_ReqAddFriendList::kId, PktCS_ReqFriendInfo::kId}},
                           {6,
                            "own friend list full",
                            {{GED_SHOW_PROMPT, "MineFriendFull"}},
                            {PktCS_ReqAddFriendList::kId, PktCS_ReqFriendInfo::kId}},
                           {7,
                            "already a friend",
                            {{GED_SHOW_PROMPT, "HaveBennYourFriendToCantAdd"}},
                            {PktCS_ReqFriendInfo::kId},
                            "the asker leaves the ask list"}});
    // For results 3, 4, 7, 0 and 6 GED_UPDATE_FRIEND stands in the note and not among the events,
    // because it comes with a later answer.
    HandleAnswer(
        OnStaminaGift,
        {{1,
          "received",
          {{GED_UPDATE_FRIEND}, {GED_SHOW_PRESENTPROPMT}},
          {},
          "the stamina and the count of gifts received today change, and the giver is marked"},
         {2, "given", {{GED_UPDATE_FRIEND}}},
         {3,
          "already given",
          {{GED_SHOW_PROMPT, "AlreadyGift"}},
          {PktCS_ReqFriendInfo::kId},
          "GED_UPDATE_FRIEND follows once the friend list is in"},
         {4,
          "already received",
          {{GED_SHOW_PROMPT, "AlreadyReceive"}},
          {PktCS_ReqFriendInfo::kId},
          "GED_UPDATE_FRIEND follows once the friend list is in"},
         {7,
          "received enough today",
          {{GED_SHOW_PROMPT, "ReceiveCountMax"}},
          {PktCS_ReqFriendInfo::kId},
          "GED_UPDATE_FRIEND follows once the friend list is in"},
         {0, "failed", {}, {PktCS_ReqFriendInfo::kId}, "GED_UPDATE_FRIEND follows once the friend list is in"},
         {6, "refused", {}, {PktCS_ReqFriendInfo::kId}, "GED_UPDATE_FRIEND follows once the friend list is in"}});
    // No request is listed for a purchase: the new diamonds and limits are worked out from this
    // answer and the old price alone.
    HandleAnswer(OnBuyFriendLimit,
                 {{0,
                   "bought",
                   {{GED_SHOW_PROMPT, "PP_Buy_Success"}, {GED_USER_DATA_CHANGED_USER_INFO}},
                   {},
                   "the diamonds fall by the last price, and the friend limit and its next price change"},
                  {1, "none left", {{GED_SHOW_PROMPT, "BuyBagCountUsedUp"}}},
                  {2, "diamonds missing", {{GED_SHOW_PROMPT, "DiamondsNotEnough"}}}});
}

}  // namespace tavimor
