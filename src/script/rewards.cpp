#include "player/rewards.h"

#include <algorithm>

#include "base/lists.h"
#include "core/tables/online_rewards.h"
#include "player/constants.h"
#include "player/game_day.h"
#include "player/play_clock.h"
#include "player/session.h"
#include "player/shop.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/raffle.h"
#include "protocol/shop.h"
#include "protocol/sign_in.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

// Whether the first reward of a line is due at once or only after an interval.
constexpr int kDueAtOnce = 0;
constexpr int kDueAfterInterval = 1;

int64_t IntervalOf(TableRow line) { return WrappingMul(line.Int(kOnlineRewards["CoolDown"]), 60); }

int64_t OnlineTime() { return Session().GetSyncTime() - GetUserInfo().onlineSeconds; }

// The seconds that no reward of the line's kind has paid for yet.
int64_t UnrewardedTime(TableRow line) {
    switch (line.Int(kOnlineRewards["Type"])) {
        case kDueAtOnce: return OnlineTime() - IntervalOf(line) * GetUserInfo().onlineRewardStep;
        case kDueAfterInterval: return OnlineTime() - IntervalOf(line) * GetUserInfo().onlineRewardStep1;
        default: return OnlineTime();
    }
}

Results IsOnlineRewardDue(TableRow line) {
    switch (line.Int(kOnlineRewards["Type"])) {
        case kDueAtOnce: return {UnrewardedTime(line) > 0};
        case kDueAfterInterval: return {UnrewardedTime(line) > IntervalOf(line)};
        default: return {};
    }
}

Results IntervalsOnline(TableRow line) {
    if (IntervalOf(line) <= 0) return {};
    return {GetUserInfo().onlineSeconds / IntervalOf(line)};
}

int32_t GetOnlineRewardMaxTimes() {
    int32_t count = 0;
    for (int32_t id = 0; const TableRow line = FindRow(Table::OnlineRewards, id); ++id)
        count = WrappingAdd(count, line.Int(kOnlineRewards["Times"]));
    return count;
}

// A slot that the server left unfilled reads as an empty reward.
std::optional<UniversalReward> RewardAt(const AccumulatedSignInfo* day, int32_t slot) {
    if (!day || slot < 0 || std::cmp_greater_equal(slot, AccumulatedSignInfo::kMaxRewards)) return std::nullopt;
    return ValueAt(day->rewards, slot);
}

Results GetSignInReward(int32_t entry, int32_t slot) {
    const CycleSignInfo* day = ElementAt(Constants().g_cycle_sign_info, entry);
    const auto reward = RewardAt(day ? &day->signInfo : nullptr, slot);
    return reward ? Results{reward->type, reward->id, reward->count} : Results();
}

Results GetSignInData(int32_t entry) {
    const CycleSignInfo* day = ElementAt(Constants().g_cycle_sign_info, entry);
    if (!day) return {};
    return {ValueAt(GetUserInfo().signInStates, entry), day->cycleValue, day->signInfo.rewards.size()};
}

Results GetSignIn30DataById(int32_t index) {
    const AccumulatedSignInfo* day = ElementAt(Constants().g_sSign30_info, index);
    return day ? Results{day->value, day->rewards.size()} : Results();
}

Results GetSignIn30RewardDataById(int32_t index, int32_t slot) {
    const auto reward = RewardAt(ElementAt(Constants().g_sSign30_info, index), slot);
    return reward ? Results{reward->id, reward->type, reward->count} : Results();
}

bool GetSignIn30CanDrawState() {
    const auto last = static_cast<uint32_t>(GetUserInfo().signIn30DrawTime);
    const auto now = static_cast<uint32_t>(Session().GetSyncTime());
    return ComPareTimeWithHM(kGameDayStartHour, 0, last, now) == DayWindow::Other;
}

Results GetFinanceDrawRelatedConstData() {
    const ServerConstants& constants = Constants();
    return {constants.g_sFinance_need_user_level, constants.g_sFinance_open_cash, constants.g_sFinance_info.count,
            GetUserInfo().financeOpened, GetUserInfo().financeDrawnIds.size()};
}

Results Payout(const FinanceInfo* tier) { return tier ? Results{tier->financeLevel, tier->financeValue} : Results(); }

Results GetFinanceInfoByLevel(int32_t level) {
    std::span tiers = Constants().g_sFinance_info.Sent();
    return Payout(FindBy(tiers, &FinanceInfo::financeLevel, level));
}

int32_t GetFinanceIsDraw(int32_t level) { return std::ranges::count(GetUserInfo().financeDrawnIds, level) > 0 ? 1 : 0; }

void RegisterOnlineRewards(ScriptClass& global) {
    global.def<GetOnlineRewardMaxTimes>("GetOnlineRewardMaxTimes", "-> count")
        .describe(
            "How many online rewards there are in all: the Times of the online reward table's rows 0, 1, 2 "
            "and on, up to the first id missing.");
    global.def("GetOnlineRewardTimes", "id -> times", RowGetter(Table::OnlineRewards, IntervalsOnline))
        .describe(
            "The user data's online time value divided by that reward line's interval (CoolDown minutes in "
            "seconds), rounded down; nothing for an interval of 0. The game raises the value by 1 each "
            "second.");
    global.def("GetOnlineRewardID", "-> id", [] { return 0; }).describe("Always 0.");
    global.def<OnlineTime>("GetOnlineRewardMinute", "-> seconds")
        .describe(
            "The server's clock, in seconds since 1970, less the user data's online time value: the seconds "
            "from which GetOnlineRewardRealMinute and GetOnlineRewardCouldGet reckon.");
    global
        .def("GetOnlineRewardRealMinute", "id -> seconds",
             RowGetter(Table::OnlineRewards, [](TableRow line) -> Results { return {UnrewardedTime(line)}; }))
        .describe(
            "GetOnlineRewardMinute less the interval of that reward line times the rewards of its Type "
            "already taken (from the user data): the seconds that no reward has paid for yet.");
    global
        .def("GetOnlineRewardCoolDown", "id -> minutes",
             CellGetter(Table::OnlineRewards, {CellAt(kOnlineRewards["CoolDown"])}))
        .describe("The interval of that reward line, in minutes, from the online reward table.");
    global.def("GetOnlineRewardCouldGet", "id -> couldGet", RowGetter(Table::OnlineRewards, IsOnlineRewardDue))
        .describe(
            "Whether the next reward of that line is due: for Type 0 once GetOnlineRewardRealMinute is above 0, for "
            "Type 1 once it is above one interval. Nothing for another Type.");
    global.def("GetOnlineRewardTips", "tipId -> text", TextGetter(Table::OnlineRewardTips, kOnlineRewardTips["text"]))
        .describe("The text of that row of the online reward tips table.");
    global.def<RequestOnlineReward>("RequestOnlineReward", "index, value")
        .sends(
            {PktCS_ReqOnlineDraw::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqCardInfo::kId})
        .describe("Draws the reward for time played: index is the reward's place, value goes to the server as it is.");
}

void RegisterSignIn(ScriptClass& global) {
    global.def<GetSignInReward>("GetSignInReward", "entry, reward -> kind, id, amount")
        .describe(
            "Reward 0 to 4 of daily sign-in entry 0 to 7, from the server's constants after login: its kind, "
            "id and amount; -1, -1 and 0 for an empty slot.");
    global.def<GetSignInData>("GetSignInData", "entry -> state, value, rewardCount")
        .describe(
            "Daily sign-in entry 0 to 7: the player's state of it from the user data, the number that the "
            "server's constants give it (not named), and how many rewards it has.");
    global.def<SendSignInMessage>("SendSignInMsg", "value1, value2")
        .describe(
            "Asks the server for the daily sign-in, sending the two numbers as they are (8 bits each). On "
            "success the user data is asked again and GED_SIGN_SUCCESS follows with 0 and the answer's value; "
            "the refusal -6 raises GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT, any other nothing.")
        .sends({PktCS_ReqSign::kId});
    global.def<GetSignIn30DataById>("GetSignIn30DataById", "day -> value, rewardCount")
        .describe(
            "Day 0 to 29 of the 30-day sign-in, from the server's constants: its number (not named) and how "
            "many rewards it has.");
    global.def<GetSignIn30RewardDataById>("GetSignIn30RewardDataById", "day, reward -> id, kind, amount")
        .describe("Reward 0 to 4 of that day: its id, kind and amount, in that order, unlike GetSignInReward.");
    global
        .def("GetSignIn30DataInfo", "-> dayCount, daysSigned",
             [] { return std::pair(Constants().g_sSign30_info.count, GetUserInfo().signIn30Day); })
        .describe(
            "How many days the 30-day sign-in has, from the server's constants, and how many the player has "
            "signed, from the user data.");
    global.def<GetSignIn30CanDrawState>("GetSignIn30CanDrawState", "-> canDraw")
        .describe(
            "Whether the player may sign the 30-day sign-in now: the last time lies in another game day, "
            "days running from 04:00 to 04:00 local time; true when never signed.");
    global.def<ReqSignIn30Message>("ReqSign30Msg")
        .describe(
            "Asks the server for the 30-day sign-in. On success the user data, cards, items, gems and "
            "equipment are asked again; GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT follows, also on the "
            "refusal -6.")
        .sends({PktCS_ReqSign::kId});
}

void RegisterFinance(ScriptClass& global) {
    global
        .def<GetFinanceDrawRelatedConstData>("GetFinanceDrawRelatedConstData",
                                             "-> needUserLevel, openCash, count, fundState, levelsDrawn")
        .describe(
            "The fund, from the server's constants after login: the player level needed, the price of "
            "opening it and how many payout levels it has; then from the user data the player's fund state "
            "and how many levels were drawn.");
    global
        .def("GetFinanceDrawRelatedInfo", "index -> level, payout",
             [](int32_t index) { return Payout(ElementAt(Constants().g_sFinance_info, index)); })
        .describe("The fund's payout at that index, from 0: the player level that it comes at and what it pays.");
    global.def<GetFinanceIsDraw>("GetFinanceIsDraw", "level -> isDrawn")
        .describe("1 when the player has drawn the fund's payout of that level, else 0.");
    global.def<GetFinanceInfoByLevel>("GetFinanceInfoByLevel", "level -> level, payout")
        .describe("The fund's first payout of that player level; nothing when none is.");
    global.def<ReqFinanceDraw>("ReqFinanceDraw", "index, option")
        .describe(
            "Asks the server to open the fund or draw a payout, sending the two numbers as they are (8 bits "
            "each). On success the user data is asked again and GED_SHOW_WONDERFUL_WELTH_RESULT follows with "
            "the amount; a refusal raises nothing.")
        .sends({PktCS_ReqFinanceOpenDraw::kId});
}

}  // namespace

void RegisterRewardFunctions(ScriptClass& global) {
    RegisterOnlineRewards(global);
    RegisterSignIn(global);
    RegisterFinance(global);
    global.def("GetIsFirstLoginTotay", "-> isFirstLogin", [] { return Player<PlayClock>().isTodayFirstLogin; })
        .describe(
            "1 when this login is the player's first of the day, as the server's time answer at login "
            "shows, else 0.");
    global.def("SetIsFirstLoginTotay", "value", [](int32_t value) { Player<PlayClock>().isTodayFirstLogin = value; })
        .describe("Sets that mark, until the next time answer.");
    global.def("IsOpenActiveCodeSystem", "-> isOpen", [] { return Constants().g_is_activecode_beused == 1; })
        .describe(
            "Whether the server's constants, after login, turn the activation code feature on (their flag is 1).");
}

}  // namespace tavimor
