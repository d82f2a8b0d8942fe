/*
 * Gives scripts the world boss: its state, its screen, its ranking and its rewards. The getters
 * combine the player's one Crusade object with the row of the boss table and the schedule of a
 * day. Several values come back as one flat list, whose order must match the names in the
 * registration. Requests are only sent from here; a later call of a getter reads what the server
 * answered.
 */
#include "player/crusade.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/clock.h"
#include "core/number_list.h"
#include "core/tables/crusade.h"
#include "engine/lua/script_class.h"
#include "protocol/cards.h"
#include "protocol/crusade.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

Results GetCrusadeState() {
    if (!IsLoaded(Table::CrusadeBosses)) return {};
    // A braced list is evaluated from left to right, so the state is brought up to date before the
    // boss day is worked out.
    return {Player<Crusade>().UpdateState(), CalculateCrusadeFBID()};
}

// Once a day is over its screen announces the next. The schedule has an entry after Sunday for that.
int32_t DayToAnnounce(int32_t day) {
    // Days run from 0 to 6 and entry 7 stands after them: a closed day 2 gives 3, a closed day 6
    // gives 7, and 7 itself wraps to 0. In any other state the day comes back unchanged.
    constexpr int32_t kLastEntry = 7;
    if (Player<Crusade>().state != EnumCrusadeStateType::Closed) return day;
    return day < kLastEntry ? day + 1 : 0;
}

Results GetCrusadeInfo(int32_t day) {
    constexpr int64_t kLongestCooldownShown = 600;
    static const std::vector<CellRef> kTexts = DeclaredCells(kCrusadeBosses);
    const TableRow boss = FindRow(Table::CrusadeBosses, day);
    if (!boss) return {};
    Crusade& crusade = Player<Crusade>();
    // Both sides of std::min must have one type, hence the int64_t limit. The price below uses the
    // capped value too, so it covers ten minutes at the most.
    const int64_t cooldown = std::min(crusade.UpdateCooldown(), kLongestCooldownShown);
    // Rounds up to begun minutes: with 60 seconds to a minute, 61 seconds give 120 / 60 = 2, 60
    // give 119 / 60 = 1, and 0 gives 59 / 60 = 0, so the cost is 0 without a cool-down.
    const int64_t minutesBegun = (cooldown + kSecondsPerMinute - 1) / kSecondsPerMinute;
    // The time text alone follows DayToAnnounce; the boss texts and the price stay with the day
    // that was asked for.
    return ReadCells(boss, kTexts)
        .add({GetCrusadeTime(DayToAnnounce(day)), crusade.SecondsLeftInWindow()})
        .add({cooldown, minutesBegun * CrusadeSchedule(day).cooldownPricePerMinute})
        .add({crusade.GetCrusadeDamageRate(), crusade.info.bossState, crusade.GetCrusadeDamage()});
}

Results GetCrusadeReward() {
    // Reading the reward also applies it, so this getter is not a plain read: a script should call
    // it when the player is to receive the reward.
    Player<Crusade>().UpdateCrusadeRewardToUserInfo();
    const sCrusadeInfo& info = Player<Crusade>().info;
    return Results{info.rewardA, info.rewardB, info.rewardC, info.rewardD}.add(
        {static_cast<uint16_t>(info.rewardCard), info.rewardByte, info.fightValue});
}

// Ranks count from 1. The score is shown in ten thousands, and never as nothing.
Results GetCrusadeRankInfo(int32_t rank) {
    // 10 / 10000 is 0.001, the smallest step that three decimals can show. A score of 0 is lifted
    // to it, while 123456 gives "12.346".
    constexpr int32_t kLeastScoreShown = 10;
    // Widened before the subtraction, so that even the lowest int32_t cannot overflow. Rank 1
    // reads element 0; rank 0 asks for -1, which lies outside the list.
    const MobBossRank entry = ValueAt(Player<Crusade>().ranking, int64_t{rank} - 1);
    return {entry.name, fmt::format("{:.3f}", static_cast<float>(std::max(entry.score, kLeastScoreShown)) / 10000)};
}

// The day comes from the info of the boss, not from a script's argument. The count and the single
// reward both split this same text, so they agree with each other.
std::vector<int32_t> RankRewards() {
    return string_split(CrusadeSchedule(Player<Crusade>().info.bossIndex).rankRewards);
}

int32_t GetCrusadeRankReward(int32_t rank) { return ValueAt(RankRewards(), int64_t{rank} - 1); }

}  // namespace

void RegisterCrusadeFunctions(ScriptClass& global) {
    global.def("ResetCrusadeInfo", [] { Player<Crusade>().ResetCrusadeInfo(); })
        .describe(
            "Forgets the player's world boss record and asks the server for today's boss; the answer fills it "
            "and raises GED_SHOW_CRUSADE_BEFORE.")
        .sends({PktCS_ReqMobBossInfo::kId});
    global.def<GetCrusadeState>("GetCrusadeState", "-> state, bossDay")
        .describe(
            "The world boss's state now by the server's clock: 0 no boss or its fight window is over, 1 the window "
            "has not opened, 2 in the window while a cool-down runs, 3 ready to fight; and today's boss day (0 "
            "Monday to 6 Sunday). Nothing while the boss table is not loaded.");
    global
        .def<GetCrusadeInfo>("GetCrusadeInfo",
                             "bossDay -> text1, text2, text3, timeText, secondsLeft, cooldown, clearCost, "
                             "damageRate, result, lastDamageRate")
        .describe(
            "The boss screen of that day (0 to 6): the three texts of the boss table's row, the fight window as "
            "\"h:mm - h:mm\" in the device's zone (the next day's while GetCrusadeState gives 0), the seconds left in "
            "it, "
            "the seconds of cool-down left (at most 600) and the cost of clearing them (each begun minute at the "
            "schedule's price), the player's share of the boss's HP dealt (0 to 1), the last answer's result (-2 "
            "after a reset) and the last fight's share. The schedule comes with the server's constants at login. A "
            "day without a row gives nothing.");
    global.def("GetCrusadeBossHp", "-> hpRatio", [] { return Player<Crusade>().GetCrusadeBossHp(); })
        .describe("The boss's HP left as a share of its full HP: 0 to 1 (1 when the full HP is 0 or below the HP).");
    global.def<StartBossPVP>("ReqCrusadeBoss", "number")
        .describe(
            "Fights the world boss with the player's PvP team; the answer plays the fight back. The number "
            "(0 to 255) is sent as it is, for the server.")
        .sends({PktCS_ReqMobBoss::kId});
    global.def<ReqCrusadeClearCD>("ReqCrusadeClearCD", "number")
        .describe(
            "Asks the server to clear the fight's cool-down for its cost; the answer asks for the player's data "
            "and the boss again and raises GED_USER_DATA_CHANGED_USER_INFO. The number (0 to 255) is sent as it is.")
        .sends({PktCS_ReqMobBossClearCD::kId});
    global.def<ReqCrusadeReward>("ReqCrusadeReward", "number")
        .describe(
            "Asks the server for the world boss's reward of the day; the answer stores it and raises "
            "GED_SHOW_CRUSADE_BEHIND. The number (0 to 255) is sent as it is.")
        .sends({PktCS_ReqMobBossReward::kId});
    global
        .def<GetCrusadeReward>("GetCrusadeReward",
                               "-> reward1, reward2, reward3, reward4, rewardCard, rewardByte, reward5")
        .describe(
            "The boss reward that the answer to ReqCrusadeReward stored: seven values, meaning not given, with a "
            "card among them. The first call after it applies the reward: it asks the server for the player's "
            "data and cards again as needed and raises GED_USER_DATA_CHANGED_USER_INFO.")
        .sends({PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqCardInfo::kId});

    global.def("GetCrusadeRankCount", "-> count", [] { return CountOf(Player<Crusade>().ranking); })
        .describe("The number of the boss's best damage dealers (at most 5), from the boss answer.");
    global.def<GetCrusadeRankInfo>("GetCrusadeRankInfo", "rank -> name, score")
        .describe(
            "The damage dealer at that rank, from 1: his name and his damage in ten thousands as a text with three "
            "decimals (at least \"0.001\"). A rank outside the list gives \"\" and \"0.001\", not nothing.");
    // This count comes from the schedule and GetCrusadeRankCount from the boss answer, so neither
    // limits the ranks of the other.
    global.def("GetCrusadeRankRewardCount", "-> count", [] { return CountOf(RankRewards()); })
        .describe("The number of ranks that the boss day's schedule rewards.");
    global.def<GetCrusadeRankReward>("GetCrusadeRankReward", "rank -> reward")
        .describe("The reward of that rank, from 1, in the boss day's schedule; 0 outside the list.");
}

}  // namespace tavimor
