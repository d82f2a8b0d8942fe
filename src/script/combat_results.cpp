#include "base/numbers.h"
#include "combat/dispatcher.h"
#include "player/cards.h"
#include "player/dungeons.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/combat.h"
#include "protocol/dungeons.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"
#include "script/getters.h"

// What a battle or a sweep has yielded, the node's ranking, and the two sides of a fight.
namespace tavimor {
namespace {

const CombatResults& Outcome() { return Combat().results; }

lua::Results Describe(int32_t id) { return {id}; }
lua::Results Describe(const sChipData& chip) { return {chip.id, chip.count}; }
lua::Results Describe(const sCombatDrop& drop) { return {drop.gold, drop.units.size()}; }
lua::Results Describe(const DropUnit& unit) { return {unit.count, unit.id, unit.type}; }
lua::Results Describe(const CardCmpInfo& card) {
    return {card.templateId, card.value1, card.value2, card.value3, card.value4};
}

lua::Results Describe(const sCombatReward& reward) {
    return lua::Results()
        .addEach(reward.values)
        .add({reward.cards.size(), reward.equipment.size(), reward.chips.size(), reward.equipChips.size(),
              reward.expendables.size(), reward.stones.size()});
}

lua::Results Describe(const StatementRank& rank) {
    return {rank.point, rank.userName, rank.cardid, rank.user_id, IdText(rank.facebook_id)};
}

lua::Results DescribeAt(const auto& list, int32_t index) {
    const auto* entry = ElementAt(list, index);
    return entry ? Describe(*entry) : lua::Results();
}

// The getters of one kind of item: for the last battle, and for one sweep of the last answer.
auto RewardGetter(auto list) {
    return [list](int32_t index) { return DescribeAt(Outcome().reward.*list, index); };
}

auto MopupRewardGetter(auto list) {
    return [list](int32_t sweep, int32_t index) {
        const sCombatReward* reward = ElementAt(Outcome().mopupRewards, sweep);
        return reward ? DescribeAt(reward->*list, index) : lua::Results();
    };
}

lua::Results GetComabatDropDataByIndex(int32_t position, int32_t index) {
    const sCombatDrop* drop = ElementAt(Combat().battle.drops, position);
    return drop ? DescribeAt(drop->units, index) : lua::Results();
}

lua::Results GetComabatDropBeforData() {
    const BeforeDropTotals& totals = Combat().battle.beforeDrop;
    return {totals.gold, totals.cards + totals.chips, totals.equipment + totals.equipChips, totals.expendables,
            totals.stones};
}

lua::Results GetSelfCombatShareDate() {
    for (const StatementRank& rank : Outcome().ranking.entries) {
        if (Player<UserData>().IsSelf(rank.user_id))
            return {rank.point, rank.userName, rank.cardid, rank.user_id, rank.facebook_id};
    }
    return {};
}

lua::Results GetCombatShareData() {
    const sCombatShare& share = Outcome().share;
    return {share.firstId, share.secondId, share.firstValue, share.name, share.secondValue};
}

lua::Results GetArenaInfo() { return {static_cast<int32_t>(Outcome().arena.own.value3), Outcome().arena.own.value4}; }

lua::Results GetArenaEnemyInfo() {
    const TeamCmp& enemy = Outcome().arena.enemy;
    return {enemy.name, enemy.value1, enemy.value2, static_cast<int32_t>(enemy.value3), enemy.value4};
}

void UpdataUserData() {
    RequestFbInfoAsk();
    RequestCardInfo(0);
    RequestUserInfo();
}

}  // namespace

void RegisterCombatResultFunctions(ScriptClass& combat) {
    combat.def<RequestCombatStatement>("RequestCombatReward", "flag")
        .sends({PktCS_ReqCombatStatement::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId,
                PktCS_Reqfbstatus::kId, PktCS_ReqCardInfo::kId})
        .describe(
            "Asks the server for the statement of the battle just played, its rewards and the node's new state; the "
            "flag goes to the server as it is. The game asks for the user data, the stamina, the dungeon progress and "
            "the cards with it.");
    combat.def<UpdataUserData>("UpdataUserData")
        .describe("Asks the server again for the player's dungeons, cards and record, as after a battle.")
        .sends(
            {PktCS_Reqfbstatus::kId, PktCS_ReqCardInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId});

    combat
        .def("GetRewardBaseData",
             "-> "
             "value1, value2, value3, value4, cardCount, equipmentCount, chipCount, equipmentChipCount, itemCount, "
             "stoneCount",
             [] { return Describe(Outcome().reward); })
        .describe(
            "What the last battle gave, from the statement that RequestCombatReward asks for (GED_COMABT_REWARD "
            "follows it): four values of the statement (meaning not given), then how many cards, equipment, chips, "
            "equipment chips, items and stones it gave. Ten zeros before any statement.");
    combat.def("GetMopupRewardCount", "-> count", [] { return Outcome().mopupRewards.size(); })
        .describe(
            "The number of sweeps (at most 5) in the last answer to RequestMopup, which raises "
            "GED_MOPUP_FINISHED with the sum of their second values; 0 after a failed sweep.");
    combat
        .def("GetMopupRewardByIndex",
             "sweep -> "
             "value1, value2, value3, value4, cardCount, equipmentCount, chipCount, equipmentChipCount, itemCount, "
             "stoneCount",
             [](int32_t sweep) { return DescribeAt(Outcome().mopupRewards, sweep); })
        .describe("The values of GetRewardBaseData for one sweep of the last sweep answer, from 0.");
    combat.def("GetRewardCardInfo", "index -> templateId", RewardGetter(&sCombatReward::cards))
        .describe("The template id of a card that the last battle gave, by index from 0.");
    combat.def("GetRewardEquipmentInfo", "index -> equipmentId", RewardGetter(&sCombatReward::equipment))
        .describe("The id of equipment that the last battle gave, by index.");
    combat.def("GetRewardChipInfo", "index -> chipId, count", RewardGetter(&sCombatReward::chips))
        .describe("A card chip that the last battle gave, by index: its id and how many.");
    combat.def("GetRewardEquipmentChipInfo", "index -> equipmentChipId", RewardGetter(&sCombatReward::equipChips))
        .describe("The id of an equipment chip that the last battle gave, by index.");
    combat.def("GetRewardExpendInfo", "index -> itemId", RewardGetter(&sCombatReward::expendables))
        .describe("The id of an item that the last battle gave, by index.");
    combat.def("GetRewardStoneInfo", "index -> stoneId", RewardGetter(&sCombatReward::stones))
        .describe("The id of a stone that the last battle gave, by index.");
    combat.def("GetMopupRewardCardInfo", "sweep, index -> templateId", MopupRewardGetter(&sCombatReward::cards))
        .describe("The template id of a card that a sweep gave, by sweep and index, from 0.");
    combat
        .def("GetMopupRewardEquipmentInfo", "sweep, index -> equipmentId", MopupRewardGetter(&sCombatReward::equipment))
        .describe("The id of equipment that a sweep gave, by sweep and index.");
    combat.def("GetMopupRewardChipInfo", "sweep, index -> chipId, count", MopupRewardGetter(&sCombatReward::chips))
        .describe("A card chip that a sweep gave, by sweep and index: its id and how many.");
    combat
        .def("GetMopupRewardEquipmentChipInfo", "sweep, index -> equipmentChipId",
             MopupRewardGetter(&sCombatReward::equipChips))
        .describe("The id of an equipment chip that a sweep gave, by sweep and index.");
    combat.def("GetMopupRewardExpendInfo", "sweep, index -> itemId", MopupRewardGetter(&sCombatReward::expendables))
        .describe("The id of an item that a sweep gave, by sweep and index.");
    combat.def("GetMopupRewardStoneInfo", "sweep, index -> stoneId", MopupRewardGetter(&sCombatReward::stones))
        .describe("The id of a stone that a sweep gave, by sweep and index.");

    combat.def("GetComabatDropNum", "-> count", [] { return Combat().battle.drops.size(); })
        .describe("The number of drop positions of the battle, one for each enemy place: 6.");
    combat
        .def("GetComabatDropData", "position -> gold, unitCount",
             [](int32_t position) { return DescribeAt(Combat().battle.drops, position); })
        .describe("What falls at a drop position (0 to 5) of the dungeon battle: the gold and the number of things.");
    combat.def<GetComabatDropDataByIndex>("GetComabatDropDataByIndex", "position, index -> count, id, type")
        .describe(
            "A thing that falls at a drop position, by index from 0: how many, its id (-1 for none) and its type: 1 "
            "card, 2 equipment, 3 chip, 4 equipment chip, 5 item, 6 stone.");
    combat
        .def<GetComabatDropBeforData>("GetComabatDropBeforData",
                                      "-> gold, cardsAndChips, equipmentAndEquipmentChips, items, stones")
        .describe(
            "What the dungeon battle gives beyond what falls at its drop positions: the gold, the cards and "
            "chips, the equipment and equipment chips, the items and the stones.");

    combat.def("GetCombatRankCount", "-> count", [] { return Outcome().ranking.entries.size(); })
        .describe("The number of friends (at most 4) in the node's ranking that the last battle's statement sends.");
    combat.def("GetCombatRankIsNO4", "-> isNo4", [] { return Outcome().ranking.isNo4; })
        .describe("A flag of the statement's ranking (meaning not given).");
    combat.def("GetCombatRankCurNodePoint", "-> nodePoints", [] { return Outcome().ranking.nodePoints; })
        .describe("The player's points on the node, from the last battle's statement.");
    combat
        .def("GetCombatRankingData", "index -> firstValue, name, secondValue, playerId, cardId",
             [](int32_t index) { return DescribeAt(Outcome().ranking.entries, index); })
        .describe(
            "A friend of the node's ranking by index, from 0: two values of his (meaning not given) around his name, "
            "his user id, and a card id (card and server id in one 64-bit number) as a decimal text, \"-1\" for "
            "none.");
    combat.def<GetSelfCombatShareDate>("GetSelfCombatShareDate", "-> firstValue, name, secondValue, playerId, cardId")
        .describe(
            "The player's own entry of the node's ranking, as GetCombatRankingData gives it but with the card "
            "id as a number; nothing when he has none.");
    combat.def("IsHaveAfter", "-> hasAfter", [] { return Outcome().share.haveAfter; })
        .describe(
            "Whether the statement names a player after the player's own entry, which GetCombatShareData "
            "gives.");
    combat.def<GetCombatShareData>("GetCombatShareData", "-> firstId, secondId, value, name, secondValue")
        .describe(
            "The player that the statement names after the player's own entry, to share on the social "
            "network: two ids, a value, his name and a second value (meaning not given); only while "
            "IsHaveAfter is true.");

    combat.def<GetArenaInfo>("GetArenaInfo", "-> value, shortValue")
        .describe("Two values of the player's own side in the last fight against a player (meaning not given).");
    combat.def<GetArenaEnemyInfo>("GetArenaEnemyInfo", "-> name, byte1, byte2, value, shortValue")
        .describe(
            "The other side in the last fight against a player (arena, plunder or nearby): its name and four "
            "values (meaning not given). Before any: \"\", 0, 0, 0 and 65535.");
    combat.def("GetArenaEnemyCardNum", "-> count", [] { return Outcome().arena.enemy.cards.size(); })
        .describe("The number of cards of the other side in the last fight against a player.");
    combat
        .def("GetArenaEnemyCardInfo", "index -> templateId, value1, value2, value3, value4",
             [](int32_t index) { return DescribeAt(Outcome().arena.enemy.cards, index); })
        .describe(
            "A card of the other side in the last fight against a player, by index: its template id and four "
            "values (meaning not given).");
    combat.def("GetArenaMyCardNum", "-> count", [] { return Outcome().arena.own.cards.size(); })
        .describe("The number of the player's own cards in the last fight against a player.");
    combat
        .def("GetArenaMyCardInfo", "index -> templateId, value1, value2, value3, value4",
             [](int32_t index) { return DescribeAt(Outcome().arena.own.cards, index); })
        .describe(
            "One of the player's own cards in the last fight against a player, with the values of "
            "GetArenaEnemyCardInfo.");
}

}  // namespace tavimor
