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
const sLBSFriendData* FriendAt(int32_t index) { return ElementAt(Helpers().friends, index); }
const sLBSFriendData* StrangerAt(int32_t index) { return ElementAt(Helpers().strangers, index); }

Results HelperInfo(const sLBSFriendData& helper) {
    const FriendCardInfo& card = helper.card;
    return Results{helper.name, HeadIconOf(helper), helper.attrByteA, card.level, card.breakPoint, helper.orderValue}
        .add({card.templateId, helper.helper_status, card.leaderSkill, helper.attrByteB, helper.player_id});
}

Results HelperCard(const sLBSFriendData& helper) {
    const FriendCardInfo& card = helper.card;
    return Results{card.templateId, static_cast<uint32_t>(card.cardId.cardId), card.cardId.svrId}.add(
        {card.level, card.healthBase, card.attackBase, card.leaderSkill, card.breakPoint});
}

Results GetTotalInviteFriendListItem(int32_t position) {
    const std::vector<sTotalLBSFriendData> offered = Helpers().SortInvite();
    const sTotalLBSFriendData* entry = ElementAt(offered, position);
    if (!entry) return {};
    return Results{entry->isFriend, entry->sourceIndex}.append(HelperInfo(*entry->data));
}

// A helper whom the server does not know.
void SetInviteStrangerListItem(std::string_view name, std::string headIcon, int32_t attrByteA, int32_t level,
                               int32_t breakPoint, int32_t orderValue, int32_t templateId, int32_t /*unread*/,
                               int32_t leaderSkill, int32_t attrByteB, int64_t userId) {
    sLBSFriendData& stranger = Helpers().strangers.emplace_back();
    stranger.player_id = userId;
    stranger.name = name.substr(0, kNameSize - 1);
    stranger.headIcon = std::move(headIcon);
    stranger.attrByteA = static_cast<uint8_t>(attrByteA);
    stranger.attrByteB = static_cast<uint8_t>(attrByteB);
    stranger.orderValue = static_cast<uint32_t>(orderValue);
    stranger.card = {.cardId = {0, 0},
                     .templateId = static_cast<uint16_t>(templateId),
                     .breakPoint = static_cast<uint8_t>(breakPoint),
                     .level = static_cast<uint16_t>(level),
                     .leaderSkill = static_cast<int16_t>(leaderSkill),
                     .profLevel = 0};
}

void SetInviteFriendIndex(int32_t index, int32_t isFriend) {
    Helpers().inviteIndex = index;
    Helpers().inviteIndexIsFriend = isFriend;
}

void RemoveInviteListItem() {
    if (Helpers().UseChosen()) RaiseEvent<GED_USER_DATA_CHANGED_INVITE>();
}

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
    global.def("SetRetEvent", "eventName", [](std::string event) { Helpers().returnEvent = std::move(event); })
        .describe(
            "Names the event that GED_SHOW_INVITE carries when the helpers for a dungeon battle arrive, so "
            "that the screen that asked can go on.");
    global
        .def("GetRequestInviteListIntervalTime", "-> seconds",
             [] { return Helpers().GetRequestInviteListIntervalTime(); })
        .describe(
            "The seconds since the helpers for dungeon battles last arrived (since 1970 before any), to decide "
            "whether to ask again.");

    global.def("GetInviteFriendListCount", "-> count", [] { return Helpers().friends.size(); })
        .describe("The number of friends offered as helpers, from the answer to RequestInviteFriend.");
    global.def("GetInviteFriendListItem", kInfo, PlayerGetter(FriendAt, HelperInfo))
        .describe(
            "A friend offered as helper, by index: name, head icon (nil when the card table lacks it), a value and "
            "two bytes that the server sends (meaning not given), the level, breach stage, template id and captain "
            "skill id of the card he lends, his status (0 offered first, 1 after, others not offered) and user id.");
    global.def("GetInviteFriendCardInfo", kCard, PlayerGetter(FriendAt, HelperCard))
        .describe(
            "The card that a friend offered as helper lends, by index: template id, card id and server id, "
            "level, base HP and attack, captain skill id and breach stage.");
    global.def("GetInviteStrangerListCount", "-> count", [] { return Helpers().strangers.size(); })
        .describe(
            "The number of strangers offered as helpers, from the answer to RequestInviteFriend and "
            "SetInviteStrangerListItem.");
    global.def("GetInviteStrangerLisItem", kInfo, PlayerGetter(StrangerAt, HelperInfo))
        .describe("A stranger offered as helper, by index, with the values of GetInviteFriendListItem.");
    global.def("GetInviteStrangerCardInfo", kCard, PlayerGetter(StrangerAt, HelperCard))
        .describe("The card that a stranger offered as helper lends, with the values of GetInviteFriendCardInfo.");
    global
        .def<GetTotalInviteFriendListItem>("GetTotalInviteFriendListItem",
                                           "position -> isFriend, listIndex, name, headIcon, byte1, level, "
                                           "breachStage, value1, templateId, status, captainSkillId, byte2, userId")
        .describe(
            "The helper shown at that position of the combined list: friends of status 0, strangers of status 0, "
            "friends of status 1, strangers of status 1, with at most five strangers. Gives whether he is a "
            "friend, his index in his own list, then the values of GetInviteFriendListItem.");
    global
        .def<SetInviteStrangerListItem>(
            "SetInviteStrangerListItem",
            "name, headIcon, byte1, level, breachStage, value1, templateId, extraValue, captainSkillId, byte2, userId")
        .describe(
            "Adds a stranger that the script makes to the strangers offered as helpers, with the values of "
            "GetInviteFriendListItem (name cut to 16 bytes, status 0); extraValue is not kept.");
    // Despite its name: the scripts rely on the strangers staying.
    global.def("ClearInviteStrangerList", [] { Helpers().friends.clear(); })
        .describe("Empties the list of friends offered as helpers, despite its name; the strangers stay.");

    global
        .def("GetInviteFriendIndex", "-> inviteIndex, isFriend",
             [] { return std::pair(Helpers().inviteIndex, Helpers().inviteIndexIsFriend); })
        .describe(
            "The picked helper: his index (-1 for none) and 1 when it is in the friends' list, else the "
            "strangers'.");
    global.def<SetInviteFriendIndex>("SetInviteFriendIndex", "index, isFriend")
        .describe(
            "Picks the helper for the next dungeon battle: an index into the friends' list (isFriend 1) or "
            "the strangers' list (any other).");
    global.def<RemoveInviteListItem>("RemoveInviteListItem")
        .describe(
            "Uses up the picked helper: removes him from his list, counts him in GetInviteCount, picks none "
            "and raises GED_USER_DATA_CHANGED_INVITE. Does nothing while none is picked.");
    global.def("GetInviteCount", "-> count", [] { return Helpers().inviteCount; })
        .describe("The number of helpers used since the helpers last arrived.");
    global.def<EnterDungeon>("RequestMsgFbConfirm", "isConfirmOnly")
        .sends({PktCS_EnterScene::kId})
        .describe("Enters the selected dungeon node, or with isConfirmOnly true only confirms it to the server.");
}

}  // namespace tavimor
