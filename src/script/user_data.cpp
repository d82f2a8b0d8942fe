/*
 * Lets scripts read and change the device's copy of the player's record, and ask the server for a
 * new one. Reads go straight to GetUserInfo(). Writes take one of two ways: some functions copy
 * the record, edit the copy and store it whole through StoreUserInfo, while others write into the
 * live record by reference. A few values lie outside the record, in LoginValues and in UserData's
 * own rated flag.
 */
#include "player/user_data.h"

#include <algorithm>

#include "base/value_cast.h"
#include "engine/lua/script_class.h"
#include "player/enter_game.h"
#include "player/login_values.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

// Replaces the whole record through its owner's setter, so whatever SetUserInfo does on storing
// happens for these changes, and not for those written in place.
void StoreUserInfo(UserInfo info) { Player<UserData>().SetUserInfo(std::move(info)); }

Results GetUserBaseInfo() {
    const UserInfo& info = GetUserInfo();
    // The order is what scripts rely on, the constant 10 included: dropping it would shift the
    // three values after it. The user id goes out as text because a Lua number held as a double is
    // exact only up to 2^53, and a 64-bit id can be larger.
    return {info.name, info.level,     info.exp,      std::to_string(info.userId), info.vipLevel,
            10,        info.evaluated, info.cardSoul, info.baseInfoValue};
}

// Each row holds a key, its setter and the words that describe it. SetUserBaseInfo looks keys up
// here and the registration lists them from here, so a new row reaches both.
constexpr KeyedSetter<UserInfo, int32_t> kBaseInfoSetters[] = {
    {"cardsoul", [](UserInfo& info, int32_t value) { info.cardSoul = value; },
     "sets the player's card souls to the value"},
};

// The value comes before the key, the reverse of what the name of the lookup suggests. It writes
// into the live record and does not pass through StoreUserInfo.
void SetUserBaseInfo(int32_t value, std::string_view key) { WriteByKey(kBaseInfoSetters, key, GetUserInfo(), value); }

// Each getter spells out its return type, because the table needs one common type while the
// fields' own types may differ.
constexpr Keyed<UserInfo, std::optional<uint32_t>> kUserValues[] = {
    {"card_count_limit", [](auto& info) -> std::optional<uint32_t> { return info.cardCountLimit; },
     "how many cards the bag can hold"},
    {"war_credit", [](auto& info) -> std::optional<uint32_t> { return info.warCredit; }, "the player's war credit"},
};

// Scripts know this as GetUserInfo, which in C++ is the name of the function that returns the
// whole record.
std::optional<uint32_t> GetUserValue(std::string_view key) { return ReadByKey(kUserValues, key, &GetUserInfo()); }

// Scripts know this as SetUserInfo. All nine parameters have the same type, so the compiler would
// not notice two of them swapped; keep the order equal to the one named at registration.
void SetUserValues(int32_t level, int32_t exp, int32_t golds, int32_t diamonds, int32_t stamina, int32_t maxStamina,
                   int32_t warCredit, int32_t postId, int32_t starCount) {
    // Starts from a copy of the current record, so the fields not set below keep their values when
    // the whole record is stored.
    UserInfo info = GetUserInfo();
    // A field narrower than the parameter keeps the low bits only: 300 in 8 bits is 300 - 256 =
    // 44.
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
    // Diamonds come first here, while GetGoldsAndDiamonds and SetGoldsAndDiamonds put the gold
    // first.
    return {info.diamonds, info.golds, info.goldInfo3, info.goldInfo4, info.goldInfo5};
}

void SetGoldsAndDiamonds(int32_t golds, int32_t diamonds) {
    // Only -1 means unchanged; any other negative number is stored like an ordinary amount.
    constexpr int32_t kUnchanged = -1;
    UserInfo info = GetUserInfo();
    if (golds != kUnchanged) info.golds = golds;
    if (diamonds != kUnchanged) {
        info.diamonds = diamonds;
        // Keeps goldInfo4 from exceeding the diamonds: at 50 it drops to 30 when the diamonds
        // become 30, and stays 50 when they become 80. When the diamonds are left unchanged, it is
        // not touched either. std::min needs both arguments of one type, so goldInfo4 has to stay
        // an int32_t.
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
    // The fourth of these is the one that the registration calls nextPriceDiamonds.
    return {info.friendLimitInfo1, info.friendLimitInfo2, info.friendLimitInfo3, info.friendLimitInfo4,
            info.friendLimitInfo5};
}

Results GetUserPeeragesInfo() {
    const UserInfo& info = GetUserInfo();
    return {info.postId, info.peerageValue, info.salaryTaken, info.peerageFlag != 0};
}

// Turns the type's text into a number and gives a pointer to its counter, or null for a type
// without one, so callers must test it. Writing through the pointer changes the counter itself.
uint8_t* ShareCounter(std::string_view type) { return FindShareCount(CValueCast::strToInt(type)); }

// Every known type reads the count of all shares, not its own.
int32_t GetUserFBShareNum(std::string_view type) { return ShareCounter(type) ? GetUserInfo().shareCount6 : 0; }

void SetUserFBShareNum(std::string_view type, std::string_view count) {
    // An unknown type is ignored. The counter has 8 bits, so a count of 300 is stored as 44.
    if (uint8_t* counter = ShareCounter(type)) *counter = CValueCast::strToInt(count);
}

Results GetEveryDayFbInfo() {
    const QuestParams& daily = GetUserInfo().questParams;
    // The general's pair stands between the common and the elite one, and its first value is a
    // faction, not a dungeon.
    return {daily.commonDungeonId, daily.commonNodeId, daily.genFaction,
            daily.genNodeId,       daily.jyDungeonId,  daily.jyNodeId};
}

void SetEveryDayFbInfo(std::string_view group) {
    // A reference, not a copy: the counts go straight into the live record. They are other fields
    // than those GetEveryDayFbInfo returns, so its answer does not change.
    QuestParams& daily = GetUserInfo().questParams;
    if (group == "Common") ++daily.commonPlays;
    if (group == "JY") ++daily.jyPlays;
    if (group == "Gen") ++daily.genPlays;
}

}  // namespace

// The text after each name lists the arguments and, after the arrow, the results in order. Scripts
// depend on both, so a change to a function's results needs the same change here.
void RegisterUserDataFunctions(ScriptClass& global) {
    global.def<RequestUserInfo>("RequestUserInfo")
        .sends({PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId})
        .describe("Asks the server for the player's record again, and for the stamina with it.");
    global.def<RequestPlayerData>("RequestPlayerData")
        .sends(PlayerDataRequests())
        .describe(
            "Asks for everything that a login loads: the server time, the user data, the team, the cards, the "
            "dungeons, the friends, the quests, the mail, the bag, the equipment and the rest.");
    global.def<RequestPlayerSimpleValues>("RequestPlayerSimpleValues", "valueType")
        .sends({PktCS_ReqUserSimpleValue::kId})
        .describe(
            "Asks the server for one value of the player's record: valueType 1 the gold, 3 the diamonds, 4 the post id "
            "(1 to 5).");

    global
        .def<GetUserBaseInfo>("GetUserBaseInfo",
                              "-> name, level, exp, userId, vipLevel, ten, evaluated, cardSoul, baseInfoValue")
        .describe(
            "The player's record as the server last sent it (at login, and after each change that it "
            "reports with GED_USER_DATA_CHANGED_USER_INFO): name, level, experience, the 64-bit user id as a "
            "decimal text, VIP level, always 10, whether the game was rated (0 or 1), card souls, and a last "
            "value that the library only hands on, its meaning not given.");
    global.def<SetUserBaseInfo>("SetUserBaseInfo", "value, key")
        .describe("Changes a value of the player's record on the device only, until the server's next record.")
        .takesKeys(KeysOf(kBaseInfoSetters));
    global.def<GetUserValue>("GetUserInfo", "key -> value")
        .describe("A value of the player's record, as the server last sent it.")
        .takesKeys(KeysOf(kUserValues));
    global
        .def<SetUserValues>("SetUserInfo",
                            "level, exp, golds, diamonds, stamina, maxStamina, warCredit, postId, starCount")
        .describe(
            "Sets these nine values of the player's record at once on the device, until the server's next "
            "record; each is cut to its field's width (a level of 300 becomes 44). Raises no event.");
    global.def<GetUserGoldInfo>("GetUserGoldInfo", "-> diamonds, golds, goldInfo3, goldInfo4, goldInfo5")
        .describe(
            "The player's diamonds and gold, then three values of the record that the library hands on "
            "unread, their meaning not given (goldInfo3 is what the server's simple value of kind 2 sets).");
    // The pair reaches the script as two results, gold first.
    global
        .def("GetGoldsAndDiamonds", "-> golds, diamonds",
             [] { return std::pair(GetUserInfo().golds, GetUserInfo().diamonds); })
        .describe("The player's gold and diamonds, as the server last sent them.");
    global.def<SetGoldsAndDiamonds>("SetGoldsAndDiamonds", "golds, diamonds")
        .describe(
            "Sets the gold and the diamonds on the device, -1 leaving either as it is, until the server's "
            "next record; goldInfo4 of GetUserGoldInfo is lowered to the diamonds where it was higher.");
    global.def("GetUserStarCount", "-> starCount", [] { return GetUserInfo().starCount; })
        .describe("The stars that the player has won in dungeons, from the record and the hidden dungeons' answer.");
    global.def<SetUserStarCount>("SetUserStarCount", "count")
        .describe("Sets the star count on the device, its low 16 bits (70000 becomes 4464).");
    global.def<GetUserFBShareNum>("GetUserFBShareNum", "shareType -> count")
        .describe(
            "For a share type 0, 1, 3, 4 or 5, given as a text: the count of all shares, the same for each, "
            "not the type's own; 0 for any other type.");
    global.def<SetUserFBShareNum>("SetUserFBShareNum", "shareType, count")
        .describe(
            "Sets the share count of type 0, 1, 3, 4 or 5, both given as texts, on the device; the quests "
            "read it, GetUserFBShareNum does not.");
    global
        .def<GetEveryDayFbInfo>("GetEveryDayFbInfo",
                                "-> commonDungeonId, commonNodeId, genFaction, genNodeId, jyDungeonId, jyNodeId")
        .describe(
            "The dungeon and node of the day's three daily tasks, as the player's record gives them: the "
            "common one, the general's (by faction) and the elite one.");
    global.def<SetEveryDayFbInfo>("SetEveryDayFbInfo", "group")
        .describe(
            "Counts one more play of that daily task on the device: \"Common\", \"JY\" or \"Gen\", exactly; "
            "any other text does nothing.");
    global
        .def<GetUserBuyFriendLimitInfo>(
            "GetUserBuyFriendLimitInfo",
            "-> friendLimitInfo1, friendLimitInfo2, friendLimitInfo3, nextPriceDiamonds, friendLimitInfo5")
        .describe(
            "The five values of the friend-limit purchase, from the record and each purchase's answer: "
            "nextPriceDiamonds is what the game takes off the diamonds at the next purchase; the others' meaning "
            "is not given. The second and the price are 65535 before any record.");
    global.def<GetUserPeeragesInfo>("GetUserPeeragesInfo", "-> postId, peerageValue, salaryTaken, peerageFlag")
        .describe(
            "The player's peerage: the post (a row of the posts table), the peerage value, the salary "
            "count left (GetRemainSalaryTimes) and a flag as a boolean, whose meaning is not given.");
    global.def("GetUserFreeWishNum", "-> freeWishCount", [] { return GetUserInfo().freeWishCount; })
        .describe("The player's free wishes left, from the record.");
    global.def("GetUserPerfectChipInfo", "-> perfectChipValue", [] { return GetUserInfo().perfectChipValue; })
        .describe("A value of the player's record that the library hands on unread, its meaning not given.");
    // Registered although it does nothing, since calling a missing function, a nil value in Lua,
    // would raise an error in the script.
    global.def("GetUserLeadershipInfo", [] {})
        .describe("Does nothing and returns nothing, even called with a dot.")
        .skipSelfTest();

    // This is the limit, and GetCurrentFreeTimesToResetCapSkill gives the number used, not the
    // number left. With a limit of 3 and 1 used, a script must subtract to find the 2 that remain.
    global
        .def("GetMaxFreeTimesToResetCapSkill", "-> count",
             [] { return Player<LoginValues>().maxFreeTimesToResetCapSkill; })
        .describe("How many times a captain's skills may be reset for free, from the login answer.");
    // The cast to a signed number comes before the comparison, so a value that reads as negative,
    // such as -1, is raised to 0 and not taken for a huge unsigned count.
    global
        .def("GetCurrentFreeTimesToResetCapSkill", "-> count",
             [] { return std::max(static_cast<int32_t>(GetUserInfo().usedFreeResetTimes), 0); })
        .describe("How many free resets of captain skills the player has used, from the record; never below 0.");
    global
        .def("GetDiamondForResetCaptainSkill", "-> diamonds",
             [] { return Player<LoginValues>().diamondForResetCaptainSkill; })
        .describe("The diamonds that one paid reset of a captain's skills costs, from the login answer.");

    global.def("IsFirstBuyHeroCount", "-> firstBuyHeroFlag", [] { return GetUserInfo().firstBuyHeroFlag; })
        .describe("A flag of the record for the first hero purchase, as a number; its meaning is the scripts'.");
    // Writes into the live record without StoreUserInfo; with 8 bits kept, 257 becomes 1.
    global.def("SetIsFirstBuyHeroCount", "value", [](int32_t value) { GetUserInfo().firstBuyHeroFlag = value; })
        .describe("Sets that flag on the device, its low 8 bits, until the server's next record.");
    // This flag lies beside the record, not in it. After SetEvaluteState it reads 1, while the
    // evaluated value of GetUserBaseInfo still shows what the record holds.
    global.def("GetEvaluteState", "-> isEvaluated", [] { return Player<UserData>().isEvaluted; })
        .describe(
            "1 once the player has rated the game, by SetEvaluteState or the record's evaluated value; the "
            "record lowers it no more once it is 1. 0 at start.");
    global.def("SetEvaluteState", [] { Player<UserData>().isEvaluted = 1; })
        .describe("Marks the game as rated until the next login; the server is not told.");
}

}  // namespace tavimor
