#include "player/crusade.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/clock.h"
#include "core/number_list.h"
#include "core/tables/crusade.h"
#include "engine/lua/script_class.h"
#include "protocol/cards.h"
#include "protocol/crusade.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

Results GetCrusadeState() {
    if (!IsLoaded(Table::CrusadeBosses)) return {};
    return {Player<Crusade>().UpdateState(), CalculateCrusadeFBID()};
}

// Once a day is over its screen announces the next. The schedule has an entry after Sunday for that.
int32_t DayToAnnounce(int32_t day) {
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
    const int64_t cooldown = std::min(crusade.UpdateCooldown(), kLongestCooldownShown);
    const int64_t minutesBegun = (cooldown + kSecondsPerMinute - 1) / kSecondsPerMinute;
    return ReadCells(boss, kTexts)
        .add({GetCrusadeTime(DayToAnnounce(day)), crusade.SecondsLeftInWindow()})
        .add({cooldown, minutesBegun * CrusadeSchedule(day).cooldownPricePerMinute})
        .add({crusade.GetCrusadeDamageRate(), crusade.info.bossState, crusade.GetCrusadeDamage()});
}

Results GetCrusadeReward() {
    Player<Crusade>().UpdateCrusadeRewardToUserInfo();
    const sCrusadeInfo& info = Player<Crusade>().info;
    return Results{info.rewardA, info.rewardB, info.rewardC, info.rewardD}.add(
        {static_cast<uint16_t>(info.rewardCard), info.rewardByte, info.fightValue});
}

// Ranks count from 1. The score is shown in ten thousands, and never as nothing.
Results GetCrusadeRankInfo(int32_t rank) {
    constexpr int32_t kLeastScoreShown = 10;
    const MobBossRank entry = ValueAt(Player<Crusade>().ranking, int64_t{rank} - 1);
    return {entry.name, fmt::format("{:.3f}", static_cast<float>(std::max(entry.score, kLeastScoreShown)) / 10000)};
}

std::vector<int32_t> RankRewards() {
    return string_split(CrusadeSchedule(Player<Crusade>().info.bossIndex).rankRewards);
}

int32_t GetCrusadeRankReward(int32_t rank) { return ValueAt(RankRewards(), int64_t{rank} - 1); }

}  // namespace

void RegisterCrusadeFunctions(ScriptClass& global) {
    global.def("ResetCrusadeInfo", [] { Player<Crusade>().ResetCrusadeInfo(); }).sends({PktCS_ReqMobBossInfo::kId});
    global.def<GetCrusadeState>("GetCrusadeState", "-> state, bossDay");
    global.def<GetCrusadeInfo>("GetCrusadeInfo",
                               "bossDay -> text1, text2, text3, timeText, secondsLeft, cooldown, clearCost, "
                               "damageRate, result, lastDamageRate");
    global.def("GetCrusadeBossHp", "-> hpRatio", [] { return Player<Crusade>().GetCrusadeBossHp(); });
    global.def<StartBossPVP>("ReqCrusadeBoss", "number").sends({PktCS_ReqMobBoss::kId});
    global.def<ReqCrusadeClearCD>("ReqCrusadeClearCD", "number").sends({PktCS_ReqMobBossClearCD::kId});
    global.def<ReqCrusadeReward>("ReqCrusadeReward", "number").sends({PktCS_ReqMobBossReward::kId});
    global
        .def<GetCrusadeReward>("GetCrusadeReward",
                               "-> reward1, reward2, reward3, reward4, rewardCard, rewardByte, reward5")
        .sends({PktCS_ReqCardInfo::kId});

    global.def("GetCrusadeRankCount", "-> count", [] { return CountOf(Player<Crusade>().ranking); });
    global.def<GetCrusadeRankInfo>("GetCrusadeRankInfo", "rank -> name, score");
    global.def("GetCrusadeRankRewardCount", "-> count", [] { return CountOf(RankRewards()); });
    global.def<GetCrusadeRankReward>("GetCrusadeRankReward", "rank -> reward");
}

}  // namespace tavimor
