/*
 * Takes in the answers for battles, battle statements and sweeps. A battle is loaded, its money
 * and dungeon are copied into the player's records, and playback starts last. The statement that
 * feeds the result screen arrives separately, and RewardWait joins it with the user data. A sweep
 * has no playback: its rewards go into the combat results, and the lists its drops belong to are
 * asked for again.
 */
#include "protocol/combat.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/pvp.h"
#include "combat/dispatcher.h"
#include "combat/loading.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/chips.h"
#include "player/dungeons.h"
#include "player/equipment.h"
#include "player/gems.h"
#include "player/items.h"
#include "player/reward_wait.h"
#include "player/user_data.h"
#include "protocol/dungeons.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// Makes the fought dungeon and node the selected ones. The lookup is given the node's id alone and
// runs after the dungeon and its kind are selected, so keep that order.
void SelectFoughtNode(const PktSC_AckCombat& answer) {
    Dungeons& dungeons = Player<Dungeons>();
    dungeons.selection.FbIndex = answer.dungeonId;
    dungeons.selection.FbNodeType = static_cast<eFbType>(answer.dungeonKind);
    const int32_t node = dungeons.GetFbNodeIndexByID(static_cast<int32_t>(answer.nodeId));
    // A negative index means the node wasn't found; the node selected before then stays.
    if (node >= 0) dungeons.selection.FbNodeIndex = node;
}

void OnBattle(const PktSC_AckCombat& answer) {
    LoadDungeonCombat(answer);
    GetUserInfo().golds = answer.gold;
    GetUserInfo().diamonds = answer.diamonds;
    SelectFoughtNode(answer);
    // Starts only after the battle, the money and the selection are in place, so playback can't
    // begin on the values of the battle before.
    StartPlayback();
}

void OnStatement(const PktSC_CombatStatement& answer) {
    // Stored before RewardWait is told, since that call may be the one that lets the result screen
    // read the statement.
    Combat().results.SetStatement(answer);
    Player<RewardWait>().CombatStatementArrived();
}

// Asks again for whatever holds that kind of item.
void RefreshHolderOf(const DropoutObj_t& drop) {
    // An item id of -1 marks a drop without an item, so there is nothing to refresh.
    if (drop.itemId == -1) return;
    switch (drop.kind) {
        case DropKind::Card: return RequestCardInfo(0);
        case DropKind::Chip: return RequestPlunderChipInfo(static_cast<int32_t>(GetUserInfo().userId));
        case DropKind::EquipChip: return RequestCardInfo(2);
        case DropKind::Equipment: return RequestEquipInfo(EquipLists::Pieces);
        case DropKind::Expendable: return RequestExpendInfo();
        case DropKind::Stone: return RequestStoneInfo();
        // Other kinds cause no request of their own.
        default: return;
    }
}

void OnSweep(const PktSC_AckMopup& answer) {
    std::vector<sCombatReward>& rewards = Combat().results.mopupRewards;
    // Emptied before the result is checked, so a refused sweep can't show the rewards of an
    // earlier one.
    rewards.clear();
    if (answer.result != 0) return;
    uint32_t total = 0;
    for (const SweepStatement& sweep : answer.sweeps) {
        rewards.emplace_back(sweep);
        // Asks once per drop, without merging: three chip drops call RequestPlunderChipInfo three
        // times.
        for (const DropoutObj_t& drop : sweep.drops) RefreshHolderOf(drop);
        total += sweep.rewardValue2;
    }
    RequestUserInfo();
    RequestFbInfoAsk();
    // Carries the sum of rewardValue2: sweeps worth 10 and 15 give 25. An answer without sweeps
    // still raises the event, with 0.
    RaiseEvent<GED_MOPUP_FINISHED>(total);
}

}  // namespace

void RegisterBattleAnswers() {
    // OnBattle doesn't look at the result, hence kAnyResult twice. The rows differ in their last
    // entry, the situation in which the answer comes, and in the events that follow from it.
    HandleAnswer(OnBattle, {{kAnyResult,
                             "a battle, from outside one",
                             FightEvents(),
                             {},
                             "the battle replaces the one before for playback, the player's gold and diamonds take "
                             "the answer's, the fought dungeon and node become the selected ones, and the line-up "
                             "becomes the battle's",
                             nullptr,
                             AwayFromBattle},
                            {kAnyResult,
                             "the next round, while the battle is shown",
                             {{GED_COMABT_DATA_INITED}},
                             {},
                             "as above",
                             nullptr,
                             InBattle}});
    // The second row calls UserDataArrived first, which makes the statement the later of the two
    // halves and brings the reward event at once.
    HandleAnswer(OnStatement, {{kAnyResult,
                                "sent",
                                {},
                                {},
                                "the statement is kept for the result screen; GED_COMABT_REWARD follows once the user "
                                "data is in as well, in either order"},
                               {kAnyResult,
                                "sent after the user data",
                                {{GED_COMABT_REWARD}},
                                {},
                                "the result screen may show the reward",
                                nullptr,
                                [] { Player<RewardWait>().UserDataArrived(); }}});
    HandleAnswer(OnSweep, {{0,
                            "swept",
                            {{GED_MOPUP_FINISHED}},
                            {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_Reqfbstatus::kId},
                            "the sweep's rewards are listed, and for each drop its list is asked for again"},
                           {-1, "refused", {}, {}, "the sweep's rewards are emptied"}});
}

}  // namespace tavimor
