/*
 * Lets scripts read the friend list and the list of friend requests, and send friend requests to
 * the server. Both lists are PlayerLists inside one Friends object, so the counting, ordering and
 * info functions are registered once for each. An info getter goes through PlayerGetter, which
 * joins a function that finds the player at an index with one that packs the record into results.
 * Scripts take those results by place, so the packing functions and the signatures below have to
 * change together.
 */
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
    // IdText makes a text of the 64-bit id: -1 stays "-1", and other values are written unsigned,
    // so -2 would read 18446744073709551614.
    return values.add({player.card.breakPoint, player.attrWord, IdText(player.second_id)});
}

// Thirteen values from FriendValues, three from WithLastValues and one more make the 17 of the
// signature. attrByteB therefore stands twice, in place 13 as byte2 and in place 17 as byte2Again.
Results FriendInfo(const sLBSFriendData& player) {
    return WithLastValues(FriendValues(player), player).add(player.attrByteB);
}

// The signature has 14 places: eight from FirstValues, then hp, attack and byte2, then the last
// three. Places 9 and 10 thus differ in meaning from those of FriendInfo.
Results AskerInfo(const sLBSFriendData& player) {
    return WithLastValues(FirstValues(player).add({player.card.healthBase, player.card.attackBase, player.attrByteB}),
                          player);
}

// The player's byte stands where the other rows have the card's level.
Results FriendCard(const sLBSFriendData& player) {
    const FriendCardInfo& card = player.card;
    return {card.templateId, player.attrByteA, card.healthBase, card.attackBase, card.leaderSkill};
}

// The four zeros hold places 5 to 8, which the signature names zero1 to zero4. Without them the
// captain skill would slip from place 9 to place 5.
Results AskerCard(const sLBSFriendData& player) {
    const FriendCardInfo& card = player.card;
    return {card.templateId, card.level, card.healthBase, card.attackBase, 0, 0, 0, 0, card.leaderSkill};
}

// The text is tested before it is converted, so "12a" brings up the prompt instead of becoming
// some number. The player's own id is not tested here; that is left to RequestAddFriend.
void AddFriendByTypedId(const std::string& id) {
    if (!CMethod::IsAllDigits(id)) return RaiseEvent<GED_SHOW_PROMPT>("ThereBeNoMan");
    RequestAddFriend(CValueCast::strToInt64(id));
}

// The index is a place among the strangers of the dungeon helpers, not in the friend or request
// list. Outside that list ElementAt gives null and nothing is sent.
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
    global.def("GetFriendCount", "-> count", [] { return FriendList().Count(); });
    global.def("GetOnlineFriendCount", "-> count", [] { return FriendList().OnlineCount(); });
    // The info getters take a list index, not a place in the sorted order. A script that shows
    // friends in order turns each position into an index here and passes that on to GetFriendInfo.
    global.def("GetFriendIndexByOrder", "position -> index",
               [](int32_t position) { return FriendList().IndexByOrder(position); });
    global.def("GetFriendIndexById", "userId -> index", [](int64_t userId) { return FriendList().IndexOf(userId); });
    global.def("GetFriendInfo",
               "index -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, furtherValue3, "
               "furtherValue2, furtherValue1, furtherValue4, byte2, breachStage, value2, secondId, byte2Again",
               PlayerGetter(FriendAt, FriendInfo));
    global.def("GetFriendCardInfo", "index -> templateId, byte1, hpBase, attackBase, captainSkillId",
               PlayerGetter(FriendAt, FriendCard));
    global.def("IsMyFriend", "userId -> isFriend",
               [](int64_t userId) { return Player<Friends>().GetConfirmFriendId(userId); });

    global.def("GetFriendAskItemCount", "-> count", [] { return AskList().Count(); });
    global.def("GetOnlineAskFriendCount", "-> count", [] { return AskList().OnlineCount(); });
    global.def("GetFriendAskIndexByOrder", "position -> index",
               [](int32_t position) { return AskList().IndexByOrder(position); });
    global.def("GetFriendAskInfo",
               "index -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, hpBase, attackBase, "
               "byte2, breachStage, value2, secondId",
               PlayerGetter(AskerAt, AskerInfo));
    global.def("GetFriendAskCardInfo",
               "index -> templateId, level, hpBase, attackBase, zero1, zero2, zero3, zero4, captainSkillId",
               PlayerGetter(AskerAt, AskerCard));

    // Adding by id, adding a stranger and removing a friend share this packet, so a change to it
    // touches three script functions.
    global.def<AddFriendByTypedId>("RequestAddFriend", "userId")
        .sends({PktCS_ReqUpdateFriend::kId})
        .describe(
            "Asks the player of that id, typed as text, to be a friend; a text that is no id, or the player's own, "
            "shows a prompt and sends nothing.");
    global.def<RequsetAddStranger>("RequsetAddStranger", "index").sends({PktCS_ReqUpdateFriend::kId});
    // Takes a place in the list, not a user id. Once the list has changed, the same number can
    // mean another friend, so the place has to be found from the current list.
    global.def<RequestDelFriend>("RequestDelFriend", "position")
        .sends({PktCS_ReqUpdateFriend::kId})
        .describe("Removes the friend at that position of the friend list; nothing for a position outside it.");
    // The answer comes first and the index second, unlike in the getters, where the index leads.
    global.def<RequsetAskForFriend>("RequsetAskForFriend", "answer, index").sends({PktCS_ReqIfAgreeFriend::kId});

    global.def<GiveOrTakeStamina>("RequestGiftOrReciveStamina", "friendId, action")
        .sends({PktCS_ReqEachOtherPhysical::kId})
        .describe(
            "Gives stamina to the friend of that id, or takes what the friend gave; action, a byte for the server, "
            "says which, and its values are the server's own.");
    // This count and the next come from two different records, the login values and the user data,
    // so refreshing one does not by itself refresh the other.
    global.def("GetGiftStaminaCount", "-> count", [] { return Player<LoginValues>().giftStaminaCount; });
    global.def("GetUserReciveFriendGiftCountInfo", "-> count", [] { return GetUserInfo().friendGiftReceiveCount; });
    global.def<RequestBuyFriendLimit>("RequestBuyFriendLimit")
        .sends({PktCS_ReqBuyFriendUplimit::kId})
        .describe("Buys room for more friends with diamonds.");
}

}  // namespace tavimor
