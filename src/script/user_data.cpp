#include "player/user_data.h"

#include <algorithm>

#include "base/value_cast.h"
#include "engine/lua/script_class.h"
#include "player/enter_game.h"
#include "player/login_values.h"
#include "protocol/card_bank.h"
#include "protocol/cards.h"
#include "protocol/constants.h"
#include "protocol/dungeons.h"
#include "protocol/equipment.h"
#include "protocol/friends.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/mail.h"
#include "protocol/nearby.h"
#include "protocol/notices.h"
#include "protocol/plunder.h"
#include "protocol/quests.h"
#include "protocol/shop.h"
#include "protocol/stamina.h"
#include "protocol/teams.h"
#include "protocol/treasures.h"
#include "protocol/user_data.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

void StoreUserInfo(UserInfo info) { Player<UserData>().SetUserInfo(std::move(info)); }

Results GetUserBaseInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.name, info.level,     info.exp,      std::to_string(info.userId), info.vipLevel,
            10,        info.evaluated, info.cardSoul, info.baseInfoValue};
}

constexpr KeyedSetter<UserInfo, int32_t> kBaseInfoSetters[] = {
    {"cardsoul", [](UserInfo& info, int32_t value) { info.cardSoul = value; },
     "sets the player's card souls to the value"},
};

void SetUserBaseInfo(int32_t value, std::string_view key) { WriteByKey(kBaseInfoSetters, key, GetUserInfo(), value); }

constexpr Keyed<UserInfo, std::optional<uint32_t>> kUserValues[] = {
    {"card_count_limit", [](auto& info) -> std::optional<uint32_t> { return info.cardCountLimit; },
     "how many cards the bag can hold"},
    {"war_credit", [](auto& info) -> std::optional<uint32_t> { return info.warCredit; }, "the player's war credit"},
};

std::optional<uint32_t> GetUserValue(std::string_view key) { return ReadByKey(kUserValues, key, &GetUserInfo()); }

void SetUserValues(int32_t level, int32_t exp, int32_t golds, int32_t diamonds, int32_t stamina, int32_t maxStamina,
                   int32_t warCredit, int32_t postId, int32_t starCount) {
    UserInfo info = GetUserInfo();
    info.level = level;
    info.exp = exp;
    info.golds = golds;
    info.diamonds = diamonds;
    info.stamina = stamina;
    info.maxStamina = maxStamina;
    info.warCredit = warCredit;
    info.postId = postId;
    info.starCount = starCount;
    StoreUserInfo(info);
}

Results GetUserGoldInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.diamonds, info.golds, info.goldInfo3, info.goldInfo4, info.goldInfo5};
}

void SetGoldsAndDiamonds(int32_t golds, int32_t diamonds) {
    constexpr int32_t kUnchanged = -1;
    UserInfo info = GetUserInfo();
    if (golds != kUnchanged) info.golds = golds;
    if (diamonds != kUnchanged) {
        info.diamonds = diamonds;
        info.goldInfo4 = std::min(info.goldInfo4, diamonds);
    }
    StoreUserInfo(info);
}

void SetUserStarCount(int32_t count) {
    UserInfo info = GetUserInfo();
    info.starCount = count;
    StoreUserInfo(info);
}

Results GetUserBuyFriendLimitInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.friendLimitInfo1, info.friendLimitInfo2, info.friendLimitInfo3, info.friendLimitInfo4,
            info.friendLimitInfo5};
}

Results GetUserPeeragesInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.postId, info.peerageValue, info.salaryTaken, info.peerageFlag != 0};
}

uint8_t* ShareCounter(std::string_view type) { return FindShareCount(CValueCast::strToInt(type)); }

// Every known type reads the count of all shares, not its own.
int32_t GetUserFBShareNum(std::string_view type) { return ShareCounter(type) ? GetUserInfo().shareCount6 : 0; }

void SetUserFBShareNum(std::string_view type, std::string_view count) {
    if (uint8_t* counter = ShareCounter(type)) *counter = CValueCast::strToInt(count);
}

Results GetEveryDayFbInfo() {
    const QuestParams& daily = GetUserInfo().questParams;
    return {daily.commonDungeonId, daily.commonNodeId, daily.genFaction,
            daily.genNodeId,       daily.jyDungeonId,  daily.jyNodeId};
}

void SetEveryDayFbInfo(std::string_view group) {
    QuestParams& daily = GetUserInfo().questParams;
    if (group == "Common") ++daily.commonPlays;
    if (group == "JY") ++daily.jyPlays;
    if (group == "Gen") ++daily.genPlays;
}

}  // namespace

void RegisterUserDataFunctions(ScriptClass& global) {
    global.def<RequestUserInfo>("RequestUserInfo")
        .sends({PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId})
        .describe("Asks the server for the player's record again, and for the stamina with it.");
    global.def<RequestPlayerData>("RequestPlayerData")
        .sends({PktCS_ReqServerTime::kId,    PktCS_ReqUserData::kId,      PktCS_ReqIncreasePhysical::kId,
                PktCS_ReqTeamInfo::kId,      PktCS_ReqPvpTeamInfo::kId,   PktCS_ReqCardInfo::kId,
                PktCS_Reqfbstatus::kId,      PktCS_ReqFBFriendsSync::kId, PktCS_ReqFriendInfo::kId,
                PktCS_ReqAddFriendList::kId, PktCS_ReqQuestInfo::kId,     PktCS_ReqEventfbstate::kId,
                PktCS_ReqCardBankInfo::kId,  PktCS_ReqEmailMsgInfo::kId,  PktCS_ReqInviteFriendInfo::kId,
                PktCS_ReqCimeliaInfo::kId,   PktCS_ReqPlunderRecord::kId, PktCS_ReqEquipInfo::kId,
                PktCS_ReqStoneInfo::kId,     PktCS_ReqExpendInfo::kId,    PktCS_ReqRobRecord::kId,
                PktCS_ReqDynamicInfo::kId,   PktCS_ReqSoulShopInfo::kId})
        .describe(
            "Asks for everything that a login loads: the server time, the user data, the team, the cards, the "
            "dungeons, the friends, the quests, the mail, the bag, the equipment and the rest.");
    global.def<RequestPlayerSimpleValues>("RequestPlayerSimpleValues", "valueType")
        .sends({PktCS_ReqUserSimpleValue::kId})
        .describe(
            "Asks the server for one value of the player's record: valueType 1 the gold, 3 the diamonds, 4 the post id "
            "(1 to 5).");

    global.def<GetUserBaseInfo>("GetUserBaseInfo",
                                "-> name, level, exp, userId, vipLevel, ten, evaluated, cardSoul, baseInfoValue");
    global.def<SetUserBaseInfo>("SetUserBaseInfo", "value, key").takesKeys(KeysOf(kBaseInfoSetters));
    global.def<GetUserValue>("GetUserInfo", "key -> value").takesKeys(KeysOf(kUserValues));
    global.def<SetUserValues>("SetUserInfo",
                              "level, exp, golds, diamonds, stamina, maxStamina, warCredit, postId, starCount");
    global.def<GetUserGoldInfo>("GetUserGoldInfo", "-> diamonds, golds, goldInfo3, goldInfo4, goldInfo5");
    global.def("GetGoldsAndDiamonds", "-> golds, diamonds",
               [] { return std::pair(GetUserInfo().golds, GetUserInfo().diamonds); });
    global.def<SetGoldsAndDiamonds>("SetGoldsAndDiamonds", "golds, diamonds");
    global.def("GetUserStarCount", "-> starCount", [] { return GetUserInfo().starCount; });
    global.def<SetUserStarCount>("SetUserStarCount", "count");
    global.def<GetUserFBShareNum>("GetUserFBShareNum", "shareType -> count");
    global.def<SetUserFBShareNum>("SetUserFBShareNum", "shareType, count");
    global.def<GetEveryDayFbInfo>("GetEveryDayFbInfo",
                                  "-> commonDungeonId, commonNodeId, genFaction, genNodeId, jyDungeonId, jyNodeId");
    global.def<SetEveryDayFbInfo>("SetEveryDayFbInfo", "group");
    global.def<GetUserBuyFriendLimitInfo>(
        "GetUserBuyFriendLimitInfo",
        "-> friendLimitInfo1, friendLimitInfo2, friendLimitInfo3, friendLimitInfo4, friendLimitInfo5");
    global.def<GetUserPeeragesInfo>("GetUserPeeragesInfo", "-> postId, peerageValue, salaryTaken, peerageFlag");
    global.def("GetUserFreeWishNum", "-> freeWishCount", [] { return GetUserInfo().freeWishCount; });
    global.def("GetUserPerfectChipInfo", "-> perfectChipValue", [] { return GetUserInfo().perfectChipValue; });
    global.def("GetUserLeadershipInfo", [] {}).skipSelfTest();

    global.def("GetMaxFreeTimesToResetCapSkill", "-> count",
               [] { return Player<LoginValues>().maxFreeTimesToResetCapSkill; });
    global.def("GetCurrentFreeTimesToResetCapSkill", "-> count",
               [] { return std::max(static_cast<int32_t>(GetUserInfo().usedFreeResetTimes), 0); });
    global.def("GetDiamondForResetCaptainSkill", "-> diamonds",
               [] { return Player<LoginValues>().diamondForResetCaptainSkill; });

    global.def("IsFirstBuyHeroCount", "-> firstBuyHeroFlag", [] { return GetUserInfo().firstBuyHeroFlag; });
    global.def("SetIsFirstBuyHeroCount", "value", [](int32_t value) { GetUserInfo().firstBuyHeroFlag = value; });
    global.def("GetEvaluteState", "-> isEvaluated", [] { return Player<UserData>().isEvaluted; });
    global.def("SetEvaluteState", [] { Player<UserData>().isEvaluted = 1; });
}

}  // namespace tavimor
