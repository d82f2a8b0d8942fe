/*
 * Gives Lua the player's rewards: those for time online, the two sign-in lists and the finance
 * tiers, with a few flags besides. The getters put together table rows, the server's constants and
 * the user data, while the request functions only send messages, so progress such as steps and
 * drawn levels is read here and not advanced. A row, day, slot or tier that isn't found gives the
 * script no values instead of zeros. RegisterRewardFunctions adds the three groups and the flags
 * to one global script class.
 */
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

// CoolDown is in minutes and the times it is compared with are in seconds, so a CoolDown of 5
// gives 300.
int64_t IntervalOf(TableRow line) { return WrappingMul(line.Int(kOnlineRewards["CoolDown"]), 60); }

int64_t OnlineTime() { return Session().GetSyncTime() - GetUserInfo().onlineSeconds; }

// The seconds that no reward of the line's kind has paid for yet.
int64_t UnrewardedTime(TableRow line) {
    // The two kinds have a step counter each, and a step takes one interval off the time online.
    // With 300-second intervals, 1000 seconds online and a step of 2, 1000 - 600 leaves 400. Any
    // other type has nothing taken off.
    switch (line.Int(kOnlineRewards["Type"])) {
        case kDueAtOnce: return OnlineTime() - IntervalOf(line) * GetUserInfo().onlineRewardStep;
        case kDueAfterInterval: return OnlineTime() - IntervalOf(line) * GetUserInfo().onlineRewardStep1;
        default: return OnlineTime();
    }
}

Results IsOnlineRewardDue(TableRow line) {
    // Both comparisons are strict. With 300-second intervals and a step of 2, a reward due at once
    // comes after 601 seconds online, not 600; the other kind waits one interval more, until 901.
    // Any other type gives no value, which is not the same as false.
    switch (line.Int(kOnlineRewards["Type"])) {
        case kDueAtOnce: return {UnrewardedTime(line) > 0};
        case kDueAfterInterval: return {UnrewardedTime(line) > IntervalOf(line)};
        default: return {};
    }
}

Results IntervalsOnline(TableRow line) {
    // Keeps a row whose CoolDown is 0 from dividing by zero; the script then gets no value.
    if (IntervalOf(line) <= 0) return {};
    return {GetUserInfo().onlineSeconds / IntervalOf(line)};
}

int32_t GetOnlineRewardMaxTimes() {
    int32_t count = 0;
    // Walks the ids upwards from 0 and stops at the first one without a row, so the ids must have
    // no gaps: with rows 0, 1 and 3, row 3 is not counted.
    for (int32_t id = 0; const TableRow line = FindRow(Table::OnlineRewards, id); ++id)
        count = WrappingAdd(count, line.Int(kOnlineRewards["Times"]));
    return count;
}

// A slot that the server left unfilled reads as an empty reward.
std::optional<UniversalReward> RewardAt(const AccumulatedSignInfo* day, int32_t slot) {
    // The test for a negative slot can't be dropped: std::cmp_greater_equal compares by true
    // value, so -1 would pass it as a small number. A slot within kMaxRewards but past those sent
    // still gives a reward, an empty one.
    if (!day || slot < 0 || std::cmp_greater_equal(slot, AccumulatedSignInfo::kMaxRewards)) return std::nullopt;
    return ValueAt(day->rewards, slot);
}

Results GetSignInReward(int32_t entry, int32_t slot) {
    const CycleSignInfo* day = ElementAt(Constants().g_cycle_sign_info, entry);
    // The address of signInfo may be taken only from a day that exists; RewardAt then turns the
    // null into no reward.
    const auto reward = RewardAt(day ? &day->signInfo : nullptr, slot);
    return reward ? Results{reward->type, reward->id, reward->count} : Results();
}

Results GetSignInData(int32_t entry) {
    const CycleSignInfo* day = ElementAt(Constants().g_cycle_sign_info, entry);
    if (!day) return {};
    // The state is the player's own and the rest comes from the server's constants, matched by the
    // same entry, so both lists must keep one order.
    return {ValueAt(GetUserInfo().signInStates, entry), day->cycleValue, day->signInfo.rewards.size()};
}

Results GetSignIn30DataById(int32_t index) {
    const AccumulatedSignInfo* day = ElementAt(Constants().g_sSign30_info, index);
    return day ? Results{day->value, day->rewards.size()} : Results();
}

Results GetSignIn30RewardDataById(int32_t index, int32_t slot) {
    const auto reward = RewardAt(ElementAt(Constants().g_sSign30_info, index), slot);
    // The id comes before the type here, while GetSignInReward gives the type first; scripts read
    // these values by position.
    return reward ? Results{reward->id, reward->type, reward->count} : Results();
}

bool GetSignIn30CanDrawState() {
    // Both times are cut to their low 32 bits before the comparison, which takes the last draw
    // first and the present second.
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
    // Searches by the tier's level, whereas GetFinanceDrawRelatedInfo takes its place in the list.
    // Both end in Payout, which turns a missing tier into no values.
    std::span tiers = Constants().g_sFinance_info.Sent();
    return Payout(FindBy(tiers, &FinanceInfo::financeLevel, level));
}

// The answer is a number, and Lua counts 0 as true, so a script has to compare it with 1.
int32_t GetFinanceIsDraw(int32_t level) { return std::ranges::count(GetUserInfo().financeDrawnIds, level) > 0 ? 1 : 0; }

void RegisterOnlineRewards(ScriptClass& global) {
    global.def<GetOnlineRewardMaxTimes>("GetOnlineRewardMaxTimes", "-> count");
    global.def("GetOnlineRewardTimes", "id -> times", RowGetter(Table::OnlineRewards, IntervalsOnline));
    global.def("GetOnlineRewardID", "-> id", [] { return 0; });
    // Despite the name this value is in seconds, while GetOnlineRewardCoolDown hands out the
    // table's minutes unchanged.
    global.def<OnlineTime>("GetOnlineRewardMinute", "-> seconds");
    global.def("GetOnlineRewardRealMinute", "id -> seconds",
               RowGetter(Table::OnlineRewards, [](TableRow line) -> Results { return {UnrewardedTime(line)}; }));
    global.def("GetOnlineRewardCoolDown", "id -> minutes",
               CellGetter(Table::OnlineRewards, {CellAt(kOnlineRewards["CoolDown"])}));
    global.def("GetOnlineRewardCouldGet", "id -> couldGet", RowGetter(Table::OnlineRewards, IsOnlineRewardDue));
    global.def("GetOnlineRewardTips", "tipId -> text", TextGetter(Table::OnlineRewardTips, kOnlineRewardTips["text"]));
    global.def<RequestOnlineReward>("RequestOnlineReward", "index, value")
        .sends(
            {PktCS_ReqOnlineDraw::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqCardInfo::kId})
        .describe("Draws the reward for time played: index is the reward's place, value goes to the server as it is.");
}

void RegisterSignIn(ScriptClass& global) {
    global.def<GetSignInReward>("GetSignInReward", "entry, reward -> kind, id, amount");
    global.def<GetSignInData>("GetSignInData", "entry -> state, value, rewardCount");
    global.def<SendSignInMessage>("SendSignInMsg", "value1, value2").sends({PktCS_ReqSign::kId});
    global.def<GetSignIn30DataById>("GetSignIn30DataById", "day -> value, rewardCount");
    global.def<GetSignIn30RewardDataById>("GetSignIn30RewardDataById", "day, reward -> id, kind, amount");
    global.def("GetSignIn30DataInfo", "-> dayCount, daysSigned",
               [] { return std::pair(Constants().g_sSign30_info.count, GetUserInfo().signIn30Day); });
    global.def<GetSignIn30CanDrawState>("GetSignIn30CanDrawState", "-> canDraw");
    global.def<ReqSignIn30Message>("ReqSign30Msg").sends({PktCS_ReqSign::kId});
}

void RegisterFinance(ScriptClass& global) {
    global.def<GetFinanceDrawRelatedConstData>("GetFinanceDrawRelatedConstData",
                                               "-> needUserLevel, openCash, count, fundState, levelsDrawn");
    global.def("GetFinanceDrawRelatedInfo", "index -> level, payout",
               [](int32_t index) { return Payout(ElementAt(Constants().g_sFinance_info, index)); });
    global.def<GetFinanceIsDraw>("GetFinanceIsDraw", "level -> isDrawn");
    global.def<GetFinanceInfoByLevel>("GetFinanceInfoByLevel", "level -> level, payout");
    global.def<ReqFinanceDraw>("ReqFinanceDraw", "index, option").sends({PktCS_ReqFinanceOpenDraw::kId});
}

}  // namespace

void RegisterRewardFunctions(ScriptClass& global) {
    RegisterOnlineRewards(global);
    RegisterSignIn(global);
    RegisterFinance(global);
    global.def("GetIsFirstLoginTotay", "-> isFirstLogin", [] { return Player<PlayClock>().isTodayFirstLogin; });
    global.def("SetIsFirstLoginTotay", "value", [](int32_t value) { Player<PlayClock>().isTodayFirstLogin = value; });
    // Only the value 1 opens it; any other number reads as closed.
    global.def("IsOpenActiveCodeSystem", "-> isOpen", [] { return Constants().g_is_activecode_beused == 1; });
}

}  // namespace tavimor
