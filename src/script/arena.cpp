#include "player/arena.h"

#include "combat/dispatcher.h"
#include "core/number_list.h"
#include "player/account.h"
#include "player/pvp.h"
#include "player/requests.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

enum class RankRewardColumn { Title = 1, FirstList = 2, LastList = 6 };

Results GetArenaDataByIndex(int32_t index) {
    const ArenaUserBaseInfo* user = EntryOrFirst(Player<Arena>().opponents, index);
    if (!user) return {};
    return Results{user->userId, user->level, user->name, user->arenaWord, user->arenaValue}.add(
        {user->arenaFlagA != 0, user->arenaFlagB != 0, user->arenaExtra, int{Player<Account>().IsSelf(user->userId)}});
}

Results GetArenaRankDataByIndex(int32_t index) {
    const ArenaRankUserInfo* user = EntryOrFirst(Player<Arena>().ranking, index);
    if (!user) return {};
    return Results{user->userId, user->level, user->name}.add(
        {user->value1, user->value2, user->value3, user->value4, user->value5, user->flag != 0});
}

void SetArenaTeamCompareDataByIndex(int32_t index) {
    if (const ArenaRankUserInfo* user = EntryOrFirst(Player<Arena>().ranking, index))
        Combat().results.arena = {user->firstTeam, user->secondTeam};
}

Results GetArenaLuckyDataByIndex(int32_t index) {
    const ArenaLuckyUser* last = EntryOrFirst(Player<Arena>().lastLuckyList, index);
    const ArenaLuckyUser* current = EntryOrFirst(Player<Arena>().currentLuckyList, index);
    if (!last || !current) return {};
    return {last->luckyValueA,    last->name,    last->luckyValueB,
            current->luckyValueA, current->name, current->luckyValueB};
}

Results GetArenaReward() {
    return {GetUserInfo().arenaValue, static_cast<int32_t>(GetUserInfo().honor), Player<Arena>().rankHonor,
            Player<Arena>().rankGold};
}

// Each list as its length and its first number.
Results ReadRankReward(TableRow row) {
    using enum RankRewardColumn;
    Results results{row.Text(Title)};
    for (auto column = static_cast<int>(FirstList); column <= static_cast<int>(LastList); ++column) {
        const std::vector<int32_t> list = string_split(row.Text(column));
        results.append(list.empty() || list[0] < 0 ? Results{0, -1} : Results{list.size(), list[0]});
    }
    return results;
}

// No answer brings battlefields, marks to exchange or locked cards, so the screens always find them empty.
void RegisterBattlefieldFunctions(ScriptClass& global) {
    global.def("GetArenaBaseInfo", [] { return std::array<int, 13>{}; });
    global.def("GetBuyArenaAttcakCountInfo", [] { return std::array<int, 3>{}; });
    global.def("GetArenaBattlefieldIndexByType", [](int32_t) { return -1; });
    global.def("GetArenaBattlefieldInfo", [](int32_t) {});
    global.def("GetArenaDifficultyInfo", [](int32_t, int32_t) { return std::pair(0, 0); });
    global.def("GetArenaBattlefieldReportInfo", [](int32_t, int32_t) {});
    global.def("GetArenaBattlefieldTeamMember", [](int32_t, int32_t) {});
    global.def("GetArenaMarkExchangeItemNum", [] { return 0; });
    global.def("GetArenaMarkExchangeItemInfoOrder", [](int32_t) { return -1; });
    global.def("GetArenaMarkExchangeItemInfo", [](int32_t) {});
    global.def("ReqArenaExchange", [] {});
    global.def("ArenaCardIsLock", [](int32_t, int32_t) { return false; });
}

}  // namespace

void RegisterArenaFunctions(ScriptClass& global) {
    global.def("RequestArenaInfo", [] { SendRequest<PktCS_ReqArenaInfo>(); });
    global.def("GetArenaDataCount", [] { return CountOf(Player<Arena>().opponents); });
    global.def<GetArenaDataByIndex>("GetArenaDataByIndex");
    global.def<StartArenaPvP>("StartArenaPvPFight");

    global.def("RequestArenaRankInfo", [] { SendRequest<PktCS_ReqArenaRank>(); });
    global.def("GetArenaRankDataCount", [] { return CountOf(Player<Arena>().ranking); });
    global.def<GetArenaRankDataByIndex>("GetArenaRankDataByIndex");
    global.def<SetArenaTeamCompareDataByIndex>("SetArenaTeamCompareDataByIndex");

    global.def("RequestArenaLuckyList", [] { SendRequest<PktCS_ReqArenaLuckyRankList>(); });
    global.def("GetArenaLuckyDataCount", [] { return CountOf(Player<Arena>().lastLuckyList); });
    global.def<GetArenaLuckyDataByIndex>("GetArenaLuckyDataByIndex");

    global.def<GetArenaReward>("GetArenaReward");
    global.def("GetArenaFightReward", [] { return Player<Arena>().gainedHonor; });
    global.def("GetTableData_RankReward", RowGetter(Table::ArenaRankRewards, ReadRankReward));
    RegisterBattlefieldFunctions(global);
}

}  // namespace tavimor
