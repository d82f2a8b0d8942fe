/*
 * Lets scripts read what Combat() holds once a battle or a sweep is over. A getter picks a list,
 * ElementAt looks up the index, and the Describe overload for the element's type turns the entry
 * into results, so an index outside the list gives nothing. Scripts therefore read a count first
 * and then go through the indexes from 0. Two functions send requests to the server; the others
 * read what is already held.
 */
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

// Lists of bare ids need an overload too, so that they can pass through DescribeAt in the same way
// as lists of records.
lua::Results Describe(int32_t id) { return {id}; }
lua::Results Describe(const sChipData& chip) { return {chip.id, chip.count}; }
// Gives the number of units, not the units themselves; GetComabatDropDataByIndex reads those one
// at a time.
lua::Results Describe(const sCombatDrop& drop) { return {drop.gold, drop.units.size()}; }
lua::Results Describe(const DropUnit& unit) { return {unit.count, unit.id, unit.type}; }
lua::Results Describe(const CardCmpInfo& card) {
    return {card.templateId, card.value1, card.value2, card.value3, card.value4};
}

lua::Results Describe(const sCombatReward& reward) {
    // The plain values come first, then the size of each item list. A reward of two cards and one
    // stone ends in 2, 0, 0, 0, 0, 1. Scripts use these sizes as limits for the item getters, so
    // the order has to match the signatures of both GetRewardBaseData and GetMopupRewardByIndex.
    return lua::Results()
        .addEach(reward.values)
        .add({reward.cards.size(), reward.equipment.size(), reward.chips.size(), reward.equipChips.size(),
              reward.expendables.size(), reward.stones.size()});
}

lua::Results Describe(const StatementRank& rank) {
    return {rank.point, rank.userName, rank.cardid, rank.user_id, IdText(rank.facebook_id)};
}

// The entry's type selects the Describe overload at compile time, so a list of a new type needs an
// overload of its own before it can be read here.
lua::Results DescribeAt(const auto& list, int32_t index) {
    const auto* entry = ElementAt(list, index);
    return entry ? Describe(*entry) : lua::Results();
}

// The getters of one kind of item: for the last battle, and for one sweep of the last answer.
auto RewardGetter(auto list) {
    // The list is a pointer to a member of sCombatReward, so one template serves all six kinds of
    // item. Outcome() is called inside the lambda, so the getter follows the current reward. With
    // cards 101 and 205, index 1 gives 205 and index 2 gives nothing.
    return [list](int32_t index) { return DescribeAt(Outcome().reward.*list, index); };
}

auto MopupRewardGetter(auto list) {
    return [list](int32_t sweep, int32_t index) {
        // Two lookups in a row: first the sweep, then the item within its reward. A missing sweep
        // has to be caught here, because the member pointer can't be applied to null.
        const sCombatReward* reward = ElementAt(Outcome().mopupRewards, sweep);
        return reward ? DescribeAt(reward->*list, index) : lua::Results();
    };
}

lua::Results GetComabatDropDataByIndex(int32_t position, int32_t index) {
    // The first index chooses the drop and the second a unit in it, whose limit is the unitCount
    // from GetComabatDropData.
    const sCombatDrop* drop = ElementAt(Combat().battle.drops, position);
    return drop ? DescribeAt(drop->units, index) : lua::Results();
}

lua::Results GetComabatDropBeforData() {
    const BeforeDropTotals& totals = Combat().battle.beforeDrop;
    // Cards and their chips are added into one number, and so are equipment and its chips: 2 cards
    // and 3 chips read as 5. The other totals pass through as they are.
    return {totals.gold, totals.cards + totals.chips, totals.equipment + totals.equipChips, totals.expendables,
            totals.stones};
}

lua::Results GetSelfCombatShareDate() {
    // Walks the ranking from the front and stops at the first entry that belongs to the player.
    // When he is not in it, or the ranking is empty, the loop ends and the script gets nothing.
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

// The cast makes value3 a signed 32-bit number, so 4294967295 would come out as -1.
lua::Results GetArenaInfo() { return {static_cast<int32_t>(Outcome().arena.own.value3), Outcome().arena.own.value4}; }

lua::Results GetArenaEnemyInfo() {
    // The enemy's side adds a name and two values in front of the pair that GetArenaInfo gives for
    // the player's own side, with the same cast for value3.
    const TeamCmp& enemy = Outcome().arena.enemy;
    return {enemy.name, enemy.value1, enemy.value2, static_cast<int32_t>(enemy.value3), enemy.value4};
}

// Refreshes the player's data by three requests and returns nothing to the script. The sends list
// at its registration names the packets that go out, so a request added here belongs there as
// well.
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
        .sends(
            {PktCS_Reqfbstatus::kId, PktCS_ReqCardInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId});

    // There is one reward for the last battle and no index that could miss, so unlike
    // GetMopupRewardByIndex this gives values in any case.
    combat.def("GetRewardBaseData",
               "-> value1, value2, value3, value4, cardCount, equipmentCount, chipCount, equipmentChipCount, "
               "expendableCount, stoneCount",
               [] { return Describe(Outcome().reward); });
    combat.def("GetMopupRewardCount", "-> count", [] { return Outcome().mopupRewards.size(); });
    combat.def("GetMopupRewardByIndex",
               "sweep -> value1, value2, value3, value4, cardCount, equipmentCount, chipCount, equipmentChipCount, "
               "expendableCount, stoneCount",
               [](int32_t sweep) { return DescribeAt(Outcome().mopupRewards, sweep); });
    // The limits of the six item getters from here on are the last six results of
    // GetRewardBaseData, in its order: the fifth result bounds this index, the sixth that of the
    // equipment.
    combat.def("GetRewardCardInfo", "index -> templateId", RewardGetter(&sCombatReward::cards));
    combat.def("GetRewardEquipmentInfo", "index -> equipmentId", RewardGetter(&sCombatReward::equipment));
    combat.def("GetRewardChipInfo", "index -> chipId, count", RewardGetter(&sCombatReward::chips));
    combat.def("GetRewardEquipmentChipInfo", "index -> equipmentChipId", RewardGetter(&sCombatReward::equipChips));
    combat.def("GetRewardExpendInfo", "index -> expendableId", RewardGetter(&sCombatReward::expendables));
    combat.def("GetRewardStoneInfo", "index -> stoneId", RewardGetter(&sCombatReward::stones));
    combat.def("GetMopupRewardCardInfo", "sweep, index -> templateId", MopupRewardGetter(&sCombatReward::cards));
    combat.def("GetMopupRewardEquipmentInfo", "sweep, index -> equipmentId",
               MopupRewardGetter(&sCombatReward::equipment));
    combat.def("GetMopupRewardChipInfo", "sweep, index -> chipId, count", MopupRewardGetter(&sCombatReward::chips));
    combat.def("GetMopupRewardEquipmentChipInfo", "sweep, index -> equipmentChipId",
               MopupRewardGetter(&sCombatReward::equipChips));
    combat.def("GetMopupRewardExpendInfo", "sweep, index -> expendableId",
               MopupRewardGetter(&sCombatReward::expendables));
    combat.def("GetMopupRewardStoneInfo", "sweep, index -> stoneId", MopupRewardGetter(&sCombatReward::stones));

    // Drops belong to the battle and not to its results, so clearing the battle for an offline one
    // empties this list.
    combat.def("GetComabatDropNum", "-> count", [] { return Combat().battle.drops.size(); });
    combat.def("GetComabatDropData", "position -> gold, unitCount",
               [](int32_t position) { return DescribeAt(Combat().battle.drops, position); });
    combat.def<GetComabatDropDataByIndex>("GetComabatDropDataByIndex", "position, index -> count, id, type");
    combat.def<GetComabatDropBeforData>("GetComabatDropBeforData",
                                        "-> gold, cardsAndChips, equipmentAndEquipmentChips, expendables, stones");

    combat.def("GetCombatRankCount", "-> count", [] { return Outcome().ranking.entries.size(); });
    combat.def("GetCombatRankIsNO4", "-> isNo4", [] { return Outcome().ranking.isNo4; });
    combat.def("GetCombatRankCurNodePoint", "-> nodePoints", [] { return Outcome().ranking.nodePoints; });
    combat.def("GetCombatRankingData", "index -> firstValue, name, secondValue, playerId, cardId",
               [](int32_t index) { return DescribeAt(Outcome().ranking.entries, index); });
    combat.def<GetSelfCombatShareDate>("GetSelfCombatShareDate", "-> firstValue, name, secondValue, playerId, cardId");
    combat.def("IsHaveAfter", "-> hasAfter", [] { return Outcome().share.haveAfter; });
    combat.def<GetCombatShareData>("GetCombatShareData", "-> firstId, secondId, value, name, secondValue");

    combat.def<GetArenaInfo>("GetArenaInfo", "-> value, shortValue");
    combat.def<GetArenaEnemyInfo>("GetArenaEnemyInfo", "-> name, byte1, byte2, value, shortValue");
    // The card lists of both sides are read alike: a count, then one card at a time with its
    // template id and four values.
    combat.def("GetArenaEnemyCardNum", "-> count", [] { return Outcome().arena.enemy.cards.size(); });
    combat.def("GetArenaEnemyCardInfo", "index -> cardId, value1, value2, value3, value4",
               [](int32_t index) { return DescribeAt(Outcome().arena.enemy.cards, index); });
    combat.def("GetArenaMyCardNum", "-> count", [] { return Outcome().arena.own.cards.size(); });
    combat.def("GetArenaMyCardInfo", "index -> cardId, value1, value2, value3, value4",
               [](int32_t index) { return DescribeAt(Outcome().arena.own.cards, index); });
}

}  // namespace tavimor
