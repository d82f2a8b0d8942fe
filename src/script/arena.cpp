/*
 * Gives scripts the arena: opponents, ranking, lucky lists, rewards and battlefields. The getters
 * read what the player's models hold; the Request functions ask the server, hand nothing back, and
 * leave the script to read the lists once an answer has filled them. Results go out by position,
 * so the order in a getter and the names in its registration string have to change together. An
 * entry that is not found gives no values, except where a getter has a fixed result for it, such
 * as -1 or a pair of zeros.
 */
#include "player/arena.h"

#include <algorithm>

#include "base/clock.h"
#include "base/lists.h"
#include "combat/dispatcher.h"
#include "core/number_list.h"
#include "core/tables/arena.h"
#include "player/pvp.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/arena.h"
#include "script/card_values.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

Results GetArenaDataByIndex(int32_t index) {
    const ArenaUserBaseInfo* user = EntryOrFirst(Player<Arena>().opponents, index);
    if (!user) return {};
    // isSelf goes out as the number 0 or 1, unlike the two flags, which are booleans. Lua counts 0
    // as true, so a script has to compare isSelf with 1.
    return Results{user->userId, user->level, user->name, user->arenaWord, user->arenaValue}.add(
        {user->arenaFlagA != 0, user->arenaFlagB != 0, user->arenaExtra, int{Player<UserData>().IsSelf(user->userId)}});
}

Results GetArenaRankDataByIndex(int32_t index) {
    const ArenaRankUserInfo* user = EntryOrFirst(Player<Arena>().ranking, index);
    if (!user) return {};
    return Results{user->userId, user->level, user->name}.add(
        {user->value1, user->value2, user->value3, user->value4, user->value5, user->flag != 0});
}

// Puts the ranked player's two teams among the battle results, where a comparison can read them
// without the index. Without an entry, what stood there before remains.
void SetArenaTeamCompareDataByIndex(int32_t index) {
    if (const ArenaRankUserInfo* user = EntryOrFirst(Player<Arena>().ranking, index))
        Combat().results.arena = {user->firstTeam, user->secondTeam};
}

// One row joins the last round and this round at the same index, so it needs an entry from both
// lists; with either missing the script gets nothing, even if the other has one.
Results GetArenaLuckyDataByIndex(int32_t index) {
    const ArenaLuckyUser* last = EntryOrFirst(Player<Arena>().lastLuckyList, index);
    const ArenaLuckyUser* current = EntryOrFirst(Player<Arena>().currentLuckyList, index);
    if (!last || !current) return {};
    return {last->luckyValueA,    last->name,    last->luckyValueB,
            current->luckyValueA, current->name, current->luckyValueB};
}

// Draws on two models: the first two values are the player's own, the last two the arena's. honor
// is narrowed to a signed 32-bit number.
Results GetArenaReward() {
    return {GetUserInfo().arenaValue, static_cast<int32_t>(GetUserInfo().honor), Player<Arena>().rankHonor,
            Player<Arena>().rankGold};
}

// Each list as its length and its first number.
Results ReadRankReward(TableRow row) {
    static constexpr Column kRewards[] = {kArenaRankRewards["reward1"], kArenaRankRewards["reward2"],
                                          kArenaRankRewards["reward3"], kArenaRankRewards["reward4"],
                                          kArenaRankRewards["reward5"]};
    // The title and five pairs, always eleven values, so that a short or empty list does not shift
    // the ones after it.
    Results results{row.Text(kArenaRankRewards["title"])};
    for (const Column column : kRewards) {
        const std::vector<int32_t> list = string_split(row.Text(column));
        // A list of 501 and 30 gives 2 and 501. An empty list, or one whose first number is
        // negative, gives 0 and -1 however many numbers follow. The emptiness test has to come
        // first, since list[0] does not exist then.
        results.append(list.empty() || list[0] < 0 ? Results{0, -1} : Results{list.size(), list[0]});
    }
    return results;
}

// Thirteen values in the order that the registration names, not that of the array: values 2 to 10,
// then the number of battlefields, then values 0, 1 and 11. The count is thus the tenth. Values 12
// and 13 go out through GetBuyArenaAttcakCountInfo.
std::array<uint32_t, 13> GetArenaBaseInfo() {
    const sArenarInfo& info = Player<Arena>().info;
    const auto& v = info.values;
    return {v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], static_cast<uint32_t>(info.battlefields.size()),
            v[0], v[1], v[11]};
}

// Gives the position, from 0, of the first battlefield whose values[0] is the type, or -1. With
// types 3, 1, 1 in the list, type 1 gives 1.
int32_t GetArenaBattlefieldIndexByType(int32_t type) {
    const auto& fields = Player<Arena>().info.battlefields;
    const auto found = std::ranges::find_if(
        fields, [type](const sArenaBattlefieldInfo& field) { return static_cast<int32_t>(field.values[0]) == type; });
    return found == fields.end() ? -1 : static_cast<int32_t>(found - fields.begin());
}

Results GetArenaBattlefieldInfo(int32_t battlefield) {
    const sArenaBattlefieldInfo* field = Player<Arena>().GetArenaBattlefieldInfo(battlefield);
    if (!field) return {};
    const auto& values = field->values;
    return {values[0], values[1], values[2], values[3], values[4], CountOf(field->reports)};
}

// Always gives two numbers, so a script can calculate with them without testing for nil, but it
// cannot tell a missing difficulty from one whose values are both 0.
std::pair<int32_t, int32_t> GetArenaDifficultyInfo(int32_t battlefield, int32_t key) {
    const sArenaBattlefieldInfo* field = Player<Arena>().GetArenaBattlefieldInfo(battlefield);
    if (!field) return {0, 0};
    const sArenaDifficultyInfo* level = FindBy(field->difficulties, &sArenaDifficultyInfo::key, key);
    return level ? std::pair(level->value1, level->value2) : std::pair(0, 0);
}

// The time of day in the device's zone.
Results GetArenaBattlefieldReportInfo(int32_t battlefield, int32_t index) {
    const sArenaBattlefieldReportInfo* report = Player<Arena>().GetArenaBattlefieldReportInfo(battlefield, index);
    if (!report) return {};
    // Hour and minute go out as plain numbers without the date: a report of 21:05 gives 21 and 5,
    // whichever day it was.
    const std::tm time = LocalTime(report->time);
    return Results{report->value1, report->name, report->value2, report->value3, report->value4}.add(
        {time.tm_hour, time.tm_min});
}

Results GetArenaBattlefieldTeamMember(int32_t battlefield, int32_t member) {
    const card_id_t* card = Player<Arena>().GetArenaBattlefieldTeamMember(battlefield, member);
    return card ? IdResults(*card) : Results();
}

Results GetArenaMarkExchangeItemInfo(int32_t index) {
    const sArenaMarkExchangeItemInfo* item = Player<Arena>().GetArenaMarkExchangeItemInfo(index);
    if (!item) return {};
    // The item id goes out last, cut to its low 32 bits if it is wider.
    return Results{item->markState, item->markValue, item->markName, item->markText}.add(
        {item->markOrderKey, item->markExtra, static_cast<uint32_t>(item->markItemId)});
}

// Nothing the server sends fills the battlefields, the marks to exchange or the locked cards.
void RegisterBattlefieldFunctions(ScriptClass& global) {
    global.def<GetArenaBaseInfo>("GetArenaBaseInfo",
                                 "-> value2, value3, value4, value5, value6, value7, value8, value9, value10, "
                                 "battlefieldCount, value0, value1, value11");
    global.def("GetBuyArenaAttcakCountInfo", "-> value5, value12, value13", [] {
        const auto& values = Player<Arena>().info.values;
        return std::array{values[5], values[12], values[13]};
    });
    global.def<GetArenaBattlefieldIndexByType>("GetArenaBattlefieldIndexByType", "type -> index");
    global.def<GetArenaBattlefieldInfo>("GetArenaBattlefieldInfo",
                                        "battlefield -> type, value1, value2, value3, value4, reportCount");
    global.def<GetArenaDifficultyInfo>("GetArenaDifficultyInfo", "battlefield, key -> value1, value2")
        .takesKeys({{"", "the two values of the battlefield's first difficulty with that number; 0 and 0 for none"}});
    global.def<GetArenaBattlefieldReportInfo>(
        "GetArenaBattlefieldReportInfo", "battlefield, index -> value1, text, value2, value3, value64, hour, minute");
    global.def<GetArenaBattlefieldTeamMember>("GetArenaBattlefieldTeamMember",
                                              "battlefield, member -> cardId, serverId");
    global.def("GetArenaMarkExchangeItemNum", "-> count",
               [] { return Player<Arena>().GetArenaMarkExchangeItemInfoNum(); });
    // Gives the index to hand to GetArenaMarkExchangeItemInfo, so a script that lists the items in
    // order calls this first for each position.
    global.def("GetArenaMarkExchangeItemInfoOrder", "position -> index",
               [](int32_t position) { return Player<Arena>().GetArenaMarkExchangeItemInfoOrder(position); });
    global.def<GetArenaMarkExchangeItemInfo>(
        "GetArenaMarkExchangeItemInfo", "index -> value1, value2, text1, text2, orderKey, lastValue, leadingValue");
    global.def("ReqArenaExchange", [] {});
    global.def("ArenaCardIsLock", "cardId, serverId -> isLocked", [](int32_t card, int32_t server) {
        return Player<Arena>().ArenaCardIsLock({card, server});
    });
}

}  // namespace

void RegisterArenaFunctions(ScriptClass& global) {
    global.def("RequestArenaInfo", [] { SendRequest<PktCS_ReqArenaInfo>(); })
        .sends({PktCS_ReqArenaInfo::kId})
        .describe(
            "Asks the server for the arena's opponents and the honour and gold of the player's rank. The stand-in "
            "server does not answer it.");
    global.def("GetArenaDataCount", "-> count", [] { return CountOf(Player<Arena>().opponents); });
    global.def<GetArenaDataByIndex>(
        "GetArenaDataByIndex",
        "index -> userId, byteValue, name, shortValue, intValue, flag1, flag2, unsignedValue, isSelf");
    global.def<StartArenaPvP>("StartArenaPvPFight", "index").sends({PktCS_ReqArenaCombat::kId});

    global.def("RequestArenaRankInfo", [] { SendRequest<PktCS_ReqArenaRank>(); })
        .sends({PktCS_ReqArenaRank::kId})
        .describe("Asks the server for the arena's top ranking. The stand-in server does not answer it.");
    global.def("GetArenaRankDataCount", "-> count", [] { return CountOf(Player<Arena>().ranking); });
    global.def<GetArenaRankDataByIndex>(
        "GetArenaRankDataByIndex",
        "index -> userId, byteValue, name, shortValue, intValue1, intValue2, intValue3, unsignedValue, flag");
    global.def<SetArenaTeamCompareDataByIndex>("SetArenaTeamCompareDataByIndex", "index");

    global.def("RequestArenaLuckyList", [] { SendRequest<PktCS_ReqArenaLuckyRankList>(); })
        .sends({PktCS_ReqArenaLuckyRankList::kId})
        .describe(
            "Asks the server for this round's and the last round's lucky ranks. The stand-in server does not answer "
            "it.");
    global.def("GetArenaLuckyDataCount", "-> count", [] { return CountOf(Player<Arena>().lastLuckyList); });
    global.def<GetArenaLuckyDataByIndex>(
        "GetArenaLuckyDataByIndex",
        "index -> lastValue1, lastName, lastValue2, currentValue1, currentName, currentValue2");

    global.def<GetArenaReward>("GetArenaReward", "-> arenaValue, honor, rankHonor, rankGold");
    global.def("GetArenaFightReward", "-> honor", [] { return Player<Arena>().gainedHonor; });
    // RowGetter makes ReadRankReward, which takes a row, callable with a row id.
    global.def("GetTableData_RankReward",
               "rowId -> title, count1, first1, count2, first2, count3, first3, count4, first4, count5, first5",
               RowGetter(Table::ArenaRankRewards, ReadRankReward));
    RegisterBattlefieldFunctions(global);
}

}  // namespace tavimor
