#include "player/friends.h"

#include "base/text.h"
#include "base/value_cast.h"
#include "core/events.h"
#include "player/dungeon_helpers.h"
#include "player/login_values.h"
#include "player/user_data.h"
#include "protocol/friends.h"
#include "script/getters.h"
#include "script/other_player.h"

namespace tavimor {
namespace {

using lua::Results;

PlayerList& FriendList() { return Player<Friends>().list; }
PlayerList& AskList() { return Player<Friends>().askList; }
const sLBSFriendData* FriendAt(int32_t index) { return FriendList().At(index); }
const sLBSFriendData* AskerAt(int32_t index) { return AskList().At(index); }

// What the getters of a friend and of one who asks to be end with.
Results WithLastValues(Results values, const sLBSFriendData& player) {
    return values.add({player.card.breakPoint, player.attrWord, IdText(player.second_id)});
}

Results FriendInfo(const sLBSFriendData& player) {
    return WithLastValues(FriendValues(player), player).add(player.attrByteB);
}

Results AskerInfo(const sLBSFriendData& player) {
    return WithLastValues(FirstValues(player).add({player.card.healthBase, player.card.attackBase, player.attrByteB}),
                          player);
}

// The player's byte stands where the other rows have the card's level.
Results FriendCard(const sLBSFriendData& player) {
    const FriendCardInfo& card = player.card;
    return {card.templateId, player.attrByteA, card.healthBase, card.attackBase, card.leaderSkill};
}

Results AskerCard(const sLBSFriendData& player) {
    const FriendCardInfo& card = player.card;
    return {card.templateId, card.level, card.healthBase, card.attackBase, 0, 0, 0, 0, card.leaderSkill};
}

void AddFriendByTypedId(const std::string& id) {
    if (!CMethod::IsAllDigits(id)) return RaiseEvent<GED_SHOW_PROMPT>("ThereBeNoMan");
    RequestAddFriend(CValueCast::strToInt64(id));
}

void RequsetAddStranger(int32_t index) {
    if (const sLBSFriendData* stranger = ElementAt(Player<DungeonHelpers>().strangers, index))
        RequestAddFriend(stranger->player_id);
}

// The id passes through 32 bits.
void GiveOrTakeStamina(lua::Untested<int32_t> friendId, lua::Untested<int32_t> action) {
    RequestGiftOrReciveStamina(friendId.value, action);
}

}  // namespace

void RegisterFriendFunctions(ScriptClass& global) {
    global.def("GetFriendCount", "-> count", [] { return FriendList().Count(); })
        .describe(
            "The number of the player's friends, from the friend list that the server sends at login and again "
            "after each change.");
    global.def("GetOnlineFriendCount", "-> count", [] { return FriendList().OnlineCount(); })
        .describe("The number of friends who are online now.");
    global
        .def("GetFriendIndexByOrder", "position -> index",
             [](int32_t position) { return FriendList().IndexByOrder(position); })
        .describe(
            "The list index of the friend shown at that position of the friend screen's order, or -1 outside "
            "it.");
    global.def("GetFriendIndexById", "userId -> index", [](int64_t userId) { return FriendList().IndexOf(userId); })
        .describe("The list index of the friend with that user id, or -1 when he is no friend.");
    global
        .def("GetFriendInfo",
             "index -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, zero1, zero2, zero3, "
             "giftState, byte2, breachStage, value2, secondId, byte2Again",
             PlayerGetter(FriendAt, FriendInfo))
        .describe(
            "A friend by list index: the values 1 and 2 and bytes 1 and 2 that the server sends (meaning not given), "
            "his name, the head icon, level, template id and breach stage of the card he shows, his user id, "
            "onlineFlag 0 when online, three zeros, giftState 2 once he has given the player stamina since the list "
            "arrived (else 0), and his second id as a text (\"-1\" for none). A head icon that the card table lacks "
            "is nil.");
    global
        .def("GetFriendCardInfo", "index -> templateId, byte1, hpBase, attackBase, captainSkillId",
             PlayerGetter(FriendAt, FriendCard))
        .describe(
            "The card a friend shows: its template id, the friend's byte 1 (in place of the card's level), its "
            "base HP and attack, and its captain skill id (-1 for none).");
    global
        .def("IsMyFriend", "userId -> isFriend",
             [](int64_t userId) { return Player<Friends>().GetConfirmFriendId(userId); })
        .describe("Whether the player has added the player with that user id as a friend.");

    global.def("GetFriendAskItemCount", "-> count", [] { return AskList().Count(); })
        .describe(
            "The number of pending friend requests, from the list that the server sends at login and after "
            "each change.");
    global.def("GetOnlineAskFriendCount", "-> count", [] { return AskList().OnlineCount(); })
        .describe("The number of those asking to be friends who are online now.");
    global
        .def("GetFriendAskIndexByOrder", "position -> index",
             [](int32_t position) { return AskList().IndexByOrder(position); })
        .describe("The list index of the friend request shown at that position, or -1 outside the order.");
    global
        .def("GetFriendAskInfo",
             "index -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, hpBase, attackBase, "
             "byte2, breachStage, value2, secondId",
             PlayerGetter(AskerAt, AskerInfo))
        .describe(
            "One who asks to be a friend, by list index: the same values as GetFriendInfo, with the base HP and "
            "attack of his card in place of the three zeros and the gift state, and without byte2Again.");
    global
        .def("GetFriendAskCardInfo",
             "index -> templateId, level, hpBase, attackBase, zero1, zero2, zero3, zero4, captainSkillId",
             PlayerGetter(AskerAt, AskerCard))
        .describe(
            "The card that one who asks to be a friend shows: template id, level, base HP and attack, four "
            "zeros, and its captain skill id (-1 for none).");

    global.def<AddFriendByTypedId>("RequestAddFriend", "userId")
        .sends({PktCS_ReqUpdateFriend::kId})
        .describe(
            "Asks the player of that id, typed as text, to be a friend; a text that is no id, or the player's own, "
            "shows a prompt and sends nothing.");
    global.def<RequsetAddStranger>("RequsetAddStranger", "index")
        .describe(
            "Asks the server to add the stranger at that index of the dungeon helpers' stranger list as a "
            "friend; the answer raises GED_ADDFRIEND_STATUS or a prompt. A bad index sends nothing.")
        .sends({PktCS_ReqUpdateFriend::kId});
    global.def<RequestDelFriend>("RequestDelFriend", "position")
        .sends({PktCS_ReqUpdateFriend::kId})
        .describe("Removes the friend at that position of the friend list; nothing for a position outside it.");
    global.def<RequsetAskForFriend>("RequsetAskForFriend", "answer, index")
        .describe(
            "Answers the friend request at that list index: answer 1 agrees, 0 refuses. An agreed request adds the "
            "friend when the server answers. Another answer or a bad index sends nothing.")
        .sends({PktCS_ReqIfAgreeFriend::kId});

    global.def<GiveOrTakeStamina>("RequestGiftOrReciveStamina", "friendId, action")
        .sends({PktCS_ReqEachOtherPhysical::kId})
        .describe(
            "Gives stamina to the friend of that id, or takes what the friend gave; action, a byte for the server, "
            "says which, and its values are the server's own.");
    global.def("GetGiftStaminaCount", "-> count", [] { return Player<LoginValues>().giftStaminaCount; })
        .describe("The number of stamina gifts allowed, as the login answer sets it.");
    global.def("GetUserReciveFriendGiftCountInfo", "-> count", [] { return GetUserInfo().friendGiftReceiveCount; })
        .describe(
            "The number of stamina gifts that the player has received from friends, from his record; the "
            "answer to a taken gift updates it.");
    global.def<RequestBuyFriendLimit>("RequestBuyFriendLimit")
        .sends({PktCS_ReqBuyFriendUplimit::kId})
        .describe("Buys room for more friends with diamonds.");
}

}  // namespace tavimor
