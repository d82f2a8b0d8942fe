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
    return Results{user->userId, user->level, user->name, user->arenaWord, user->arenaValue}.add(
        {user->arenaFlagA != 0, user->arenaFlagB != 0, user->arenaExtra, int{Player<UserData>().IsSelf(user->userId)}});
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
    static constexpr Column kRewards[] = {kArenaRankRewards["reward1"], kArenaRankRewards["reward2"],
                                          kArenaRankRewards["reward3"], kArenaRankRewards["reward4"],
                                          kArenaRankRewards["reward5"]};
    Results results{row.Text(kArenaRankRewards["title"])};
    for (const Column column : kRewards) {
        const std::vector<int32_t> list = string_split(row.Text(column));
        results.append(list.empty() || list[0] < 0 ? Results{0, -1} : Results{list.size(), list[0]});
    }
    return results;
}

std::array<uint32_t, 13> GetArenaBaseInfo() {
    const sArenarInfo& info = Player<Arena>().info;
    const auto& v = info.values;
    return {v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], static_cast<uint32_t>(info.battlefields.size()),
            v[0], v[1], v[11]};
}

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
    return Results{item->markState, item->markValue, item->markName, item->markText}.add(
        {item->markOrderKey, item->markExtra, static_cast<uint32_t>(item->markItemId)});
}

// Nothing the server sends fills the battlefields, the marks to exchange or the locked cards.
void RegisterBattlefieldFunctions(ScriptClass& global) {
    global
        .def<GetArenaBaseInfo>("GetArenaBaseInfo",
                               "-> base2, base3, base4, base5, base6, base7, base8, base9, base10, battlefieldCount, "
                               "base0, base1, base11")
        .describe(
            "The arena's base record: its values 2 to 10, the number of battlefields, then its values 0, 1 and 11. No "
            "server answer fills this record and the meaning of its values is not given, so all 13 are 0.");
    global
        .def("GetBuyArenaAttcakCountInfo", "-> base5, base12, base13",
             [] {
                 const auto& values = Player<Arena>().info.values;
                 return std::array{values[5], values[12], values[13]};
             })
        .describe(
            "Values 5, 12 and 13 of the arena's base record (see GetArenaBaseInfo): always 0, as nothing fills "
            "them.");
    global.def<GetArenaBattlefieldIndexByType>("GetArenaBattlefieldIndexByType", "type -> index")
        .describe("The index of the first battlefield of that type, or -1 for none; with no battlefields, always -1.");
    global
        .def<GetArenaBattlefieldInfo>("GetArenaBattlefieldInfo",
                                      "battlefield -> type, value1, value2, value3, value4, reportCount")
        .describe(
            "A battlefield by index: its type, its four other values (meaning not given) and its number of reports. "
            "No answer fills the battlefields, so this gives nothing.");
    global.def<GetArenaDifficultyInfo>("GetArenaDifficultyInfo", "battlefield, key -> value1, value2")
        .describe("The two values (meaning not given) of a battlefield's difficulty by key.")
        .takesKeys({{"", "the two values of the battlefield's first difficulty with that number; 0 and 0 for none"}});
    global
        .def<GetArenaBattlefieldReportInfo>("GetArenaBattlefieldReportInfo",
                                            "battlefield, index -> value1, name, value2, value3, value64, hour, minute")
        .describe(
            "A report of a battlefield: its values (meaning not given), its name, and the hour (0 to 23) and minute "
            "(0 to 59) of its time in the device's zone. Gives nothing, as no answer fills the battlefields.");
    global
        .def<GetArenaBattlefieldTeamMember>("GetArenaBattlefieldTeamMember", "battlefield, member -> cardId, serverId")
        .describe(
            "The card of a battlefield's team at that member place. Gives nothing, as no answer fills the "
            "battlefields.");
    global
        .def("GetArenaMarkExchangeItemNum", "-> count",
             [] { return Player<Arena>().GetArenaMarkExchangeItemInfoNum(); })
        .describe("The number of goods that arena marks buy: always 0, as no answer fills the list.");
    global
        .def("GetArenaMarkExchangeItemInfoOrder", "position -> index",
             [](int32_t position) { return Player<Arena>().GetArenaMarkExchangeItemInfoOrder(position); })
        .describe("The index of the mark exchange's good shown at that position, or -1 outside the order.");
    global
        .def<GetArenaMarkExchangeItemInfo>("GetArenaMarkExchangeItemInfo",
                                           "index -> state, value, name, text, orderKey, extra, itemId")
        .describe(
            "A good of the mark exchange by index: its state, value (meaning not given), name, text, the key "
            "that orders it, a further value and its item id. Gives nothing, as no answer fills the list.");
    global.def("ReqArenaExchange", [] {}).describe("Does nothing and sends nothing.");
    global
        .def("ArenaCardIsLock", "cardId, serverId -> isLocked",
             [](int32_t card, int32_t server) {
                 return Player<Arena>().ArenaCardIsLock({card, server});
             })
        .describe("Whether the card is locked for the arena: always false, as nothing locks a card.");
}

}  // namespace

void RegisterArenaFunctions(ScriptClass& global) {
    global.def("RequestArenaInfo", [] { SendRequest<PktCS_ReqArenaInfo>(); })
        .sends({PktCS_ReqArenaInfo::kId})
        .describe(
            "Asks the server for the arena's opponents and the honour and gold of the player's rank. The stand-in "
            "server does not answer it.");
    global.def("GetArenaDataCount", "-> count", [] { return CountOf(Player<Arena>().opponents); })
        .describe(
            "The number of opponents on offer: 11 after the server's answer to RequestArenaInfo (empty places "
            "included, with user id -1), 0 before; the stand-in server answers no arena request.");
    global
        .def<GetArenaDataByIndex>(
            "GetArenaDataByIndex",
            "index -> userId, level, name, arenaWord, arenaValue, flagA, flagB, arenaExtra, isSelf")
        .describe(
            "An opponent by index, from 0: user id, level, name, then values and flags that the server sends for "
            "the screens (meaning not given), and 1 when it is the player himself. An index outside the list gives "
            "opponent 0; an empty list gives nothing.");
    global.def<StartArenaPvP>("StartArenaPvPFight", "index")
        .describe(
            "Fights the opponent at that index (outside the list: opponent 0) with the player's PvP team; the "
            "server's answer plays the fight back. Sends nothing while there are no opponents.")
        .sends({PktCS_ReqArenaCombat::kId});

    global.def("RequestArenaRankInfo", [] { SendRequest<PktCS_ReqArenaRank>(); })
        .sends({PktCS_ReqArenaRank::kId})
        .describe("Asks the server for the arena's top ranking. The stand-in server does not answer it.");
    global.def("GetArenaRankDataCount", "-> count", [] { return CountOf(Player<Arena>().ranking); })
        .describe("The number of players of the ranking (at most 10), from the answer to RequestArenaRankInfo.");
    global
        .def<GetArenaRankDataByIndex>(
            "GetArenaRankDataByIndex",
            "index -> userId, level, name, rankWord, rankValue1, rankValue2, rankValue3, rankExtra, flag")
        .describe(
            "A player of the ranking by index, from 0: user id, level, name, then values and a flag that the server "
            "sends for the screens (meaning not given). An index outside the list gives entry 0; an empty list gives "
            "nothing.");
    global.def<SetArenaTeamCompareDataByIndex>("SetArenaTeamCompareDataByIndex", "index")
        .describe(
            "Shows the two teams of that ranking entry (outside the list: entry 0) on the fight's comparison screen; "
            "does nothing while the ranking is empty.");

    global.def("RequestArenaLuckyList", [] { SendRequest<PktCS_ReqArenaLuckyRankList>(); })
        .sends({PktCS_ReqArenaLuckyRankList::kId})
        .describe(
            "Asks the server for this round's and the last round's lucky ranks. The stand-in server does not answer "
            "it.");
    global.def("GetArenaLuckyDataCount", "-> count", [] { return CountOf(Player<Arena>().lastLuckyList); })
        .describe("The number of lucky ranks, from the answer to RequestArenaLuckyList (which raises no event).");
    global
        .def<GetArenaLuckyDataByIndex>(
            "GetArenaLuckyDataByIndex",
            "index -> lastLuckyA, lastName, lastLuckyB, currentLuckyA, currentName, currentLuckyB")
        .describe(
            "A lucky rank by index, from 0: the two values (meaning not given) and the name of the last lucky list's "
            "entry, then those of the current list's. An index outside the lists gives entry 0; empty lists give "
            "nothing.");

    global.def<GetArenaReward>("GetArenaReward", "-> arenaValue, honor, rankHonor, rankGold")
        .describe(
            "The player's arena value and honour from his record, then the honour and gold that his present rank is "
            "worth, from the last answer to RequestArenaInfo (0 before one).");
    global.def("GetArenaFightReward", "-> honor", [] { return Player<Arena>().gainedHonor; })
        .describe("The honour that the last arena fight gained; 0 before one.");
    global
        .def("GetTableData_RankReward",
             "rowId -> title, count1, first1, count2, first2, count3, first3, count4, first4, count5, first5",
             RowGetter(Table::ArenaRankRewards, ReadRankReward))
        .describe(
            "A row of the arena's rank rewards: its title, then for each of its five reward lists the number of "
            "entries and the first; an empty list, or one whose first entry is negative, gives 0 and -1.");
    RegisterBattlefieldFunctions(global);
}

}  // namespace tavimor
