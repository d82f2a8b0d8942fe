/*
 * Lets scripts list the friends and strangers who can help in a battle, choose one and enter the
 * dungeon. The lists, the choice and the count live in the player's DungeonHelpers object, which
 * these functions share. RequestInviteFriend asks for the lists, the getters read them by index,
 * SetInviteFriendIndex records a choice, and RemoveInviteListItem uses it up.
 */
#include "player/dungeon_helpers.h"

#include "combat/dispatcher.h"
#include "core/events.h"
#include "player/dungeon_entry.h"
#include "protocol/combat.h"
#include "protocol/friends.h"
#include "script/other_player.h"

namespace tavimor {
namespace {

using lua::Results;

DungeonHelpers& Helpers() { return Player<DungeonHelpers>(); }
// Gives a pointer into the list itself, null for an index outside it. Clearing or growing the list
// ends its validity, so it must not be kept.
const sLBSFriendData* FriendAt(int32_t index) { return ElementAt(Helpers().friends, index); }
const sLBSFriendData* StrangerAt(int32_t index) { return ElementAt(Helpers().strangers, index); }

// These eleven values must stay in the order of kInfo below, and GetTotalInviteFriendListItem puts
// two more in front of them.
Results HelperInfo(const sLBSFriendData& helper) {
    const FriendCardInfo& card = helper.card;
    return Results{helper.name, HeadIconOf(helper), helper.attrByteA, card.level, card.breakPoint, helper.orderValue}
        .add({card.templateId, helper.helper_status, card.leaderSkill, helper.attrByteB, helper.player_id});
}

// The card's id reaches the script as two numbers, cardId and svrId, the first cut to 32 unsigned
// bits. The order is that of kCard.
Results HelperCard(const sLBSFriendData& helper) {
    const FriendCardInfo& card = helper.card;
    return Results{card.templateId, static_cast<uint32_t>(card.cardId.cardId), card.cardId.svrId}.add(
        {card.level, card.healthBase, card.attackBase, card.leaderSkill, card.breakPoint});
}

Results GetTotalInviteFriendListItem(int32_t position) {
    // Sorted anew on each call, and the entry points into this local list, so its values are
    // copied out before the function returns.
    const std::vector<sTotalLBSFriendData> offered = Helpers().SortInvite();
    const sTotalLBSFriendData* entry = ElementAt(offered, position);
    if (!entry) return {};
    // The position counts in the sorted list, while sourceIndex is the entry's own index.
    // SetInviteFriendIndex takes an index and the friend mark in the opposite order.
    return Results{entry->isFriend, entry->sourceIndex}.append(HelperInfo(*entry->data));
}

// A helper whom the server does not know.
void SetInviteStrangerListItem(std::string_view name, std::string headIcon, int32_t attrByteA, int32_t level,
                               int32_t breakPoint, int32_t orderValue, int32_t templateId, int32_t /*unread*/,
                               int32_t leaderSkill, int32_t attrByteB, int64_t userId) {
    // Appends without looking for the same userId, so a second call with the same data adds a
    // second entry.
    sLBSFriendData& stranger = Helpers().strangers.emplace_back();
    stranger.player_id = userId;
    stranger.name = name.substr(0, kNameSize - 1);
    stranger.headIcon = std::move(headIcon);
    // The casts keep the low bits: 300 becomes 44 in a byte, and a level of 70000 becomes 4464 in
    // 16 bits.
    stranger.attrByteA = static_cast<uint8_t>(attrByteA);
    stranger.attrByteB = static_cast<uint8_t>(attrByteB);
    stranger.orderValue = static_cast<uint32_t>(orderValue);
    // Designated initializers must follow the order in which the struct declares its members. The
    // base health and attack are not named here, so they take their defaults.
    stranger.card = {.cardId = {0, 0},
                     .templateId = static_cast<uint16_t>(templateId),
                     .breakPoint = static_cast<uint8_t>(breakPoint),
                     .level = static_cast<uint16_t>(level),
                     .leaderSkill = static_cast<int16_t>(leaderSkill),
                     .profLevel = 0};
}

// Both numbers are stored as given, without a check against the lists, and GetInviteFriendIndex
// hands them back.
void SetInviteFriendIndex(int32_t index, int32_t isFriend) {
    Helpers().inviteIndex = index;
    Helpers().inviteIndexIsFriend = isFriend;
}

// The event is raised only if UseChosen reports success, so listeners are not told when nothing
// was used.
void RemoveInviteListItem() {
    if (Helpers().UseChosen()) RaiseEvent<GED_USER_DATA_CHANGED_INVITE>();
}

// A false result also clears the combat's autoState; a true one leaves it as it was.
void EnterDungeon(bool confirmOnly) {
    if (!RequestMsgFbConfirm(confirmOnly)) Combat().autoState = false;
}

}  // namespace

void RegisterDungeonHelperFunctions(ScriptClass& global) {
    // A friend and a stranger are read alike.
    constexpr const char* kInfo =
        "index -> name, headIcon, byte1, level, breachStage, value1, templateId, status, captainSkillId, byte2, userId";
    constexpr const char* kCard =
        "index -> templateId, cardId, serverId, level, hpBase, attackBase, captainSkillId, breachStage";
    global.def<RequestInviteFriend>("RequestInviteFriend")
        .sends({PktCS_ReqCombatInvite::kId})
        .describe(
            "Asks the server for the friends and strangers who may help in the next battle, and shows the waiting "
            "indicator at once.");
    global.def("SetRetEvent", "eventName", [](std::string event) { Helpers().returnEvent = std::move(event); });
    global.def("GetRequestInviteListIntervalTime", "-> seconds",
               [] { return Helpers().GetRequestInviteListIntervalTime(); });

    global.def("GetInviteFriendListCount", "-> count", [] { return Helpers().friends.size(); });
    // Friends and strangers share the two formatting functions; the finder passed first decides
    // which list is read.
    global.def("GetInviteFriendListItem", kInfo, PlayerGetter(FriendAt, HelperInfo));
    global.def("GetInviteFriendCardInfo", kCard, PlayerGetter(FriendAt, HelperCard));
    global.def("GetInviteStrangerListCount", "-> count", [] { return Helpers().strangers.size(); });
    global.def("GetInviteStrangerLisItem", kInfo, PlayerGetter(StrangerAt, HelperInfo));
    global.def("GetInviteStrangerCardInfo", kCard, PlayerGetter(StrangerAt, HelperCard));
    global.def<GetTotalInviteFriendListItem>("GetTotalInviteFriendListItem",
                                             "position -> isFriend, listIndex, name, headIcon, byte1, level, "
                                             "breachStage, value1, templateId, status, captainSkillId, byte2, userId");
    global.def<SetInviteStrangerListItem>(
        "SetInviteStrangerListItem",
        "name, headIcon, byte1, level, breachStage, value1, templateId, extraValue, captainSkillId, byte2, userId");
    // Despite its name: the scripts rely on the strangers staying.
    global.def("ClearInviteStrangerList", [] { Helpers().friends.clear(); });

    global.def("GetInviteFriendIndex", "-> inviteIndex, isFriend",
               [] { return std::pair(Helpers().inviteIndex, Helpers().inviteIndexIsFriend); });
    global.def<SetInviteFriendIndex>("SetInviteFriendIndex", "index, isFriend");
    global.def<RemoveInviteListItem>("RemoveInviteListItem");
    global.def("GetInviteCount", "-> count", [] { return Helpers().inviteCount; });
    // Scripts reach EnterDungeon under the name of the function that it wraps. Binding that
    // function directly would skip the handling of autoState.
    global.def<EnterDungeon>("RequestMsgFbConfirm", "isConfirmOnly")
        .sends({PktCS_EnterScene::kId})
        .describe("Enters the selected dungeon node, or with isConfirmOnly true only confirms it to the server.");
}

}  // namespace tavimor
