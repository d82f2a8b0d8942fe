/*
 * Runs one story dungeon whose nodes open in order. EnterNode charges stamina, fights the battle
 * through Muster and Fight, and notes a win in the account's Progress. SendStatement then pays for
 * that win and moves the progress on, which SendProgress shows. The reward therefore depends on
 * both requests, first the battle and then its statement.
 */
#include "protocol/dungeons.h"

#include <algorithm>
#include <utility>

#include "base/lists.h"
#include "base/numbers.h"
#include "protocol/combat.h"
#include "server/combat.h"
#include "server/features/features.h"
#include "server/heroes.h"

namespace tavimor::server {
namespace {

struct Node {
    const char* name;
    std::array<int32_t, 3> monsters;  // Their rows in the sample's card table.
    int32_t health;
};
constexpr Node kNodes[] = {{"Goblin camp", {101, 101, 101}, 330},
                           {"Cinder ford", {102, 101, 102}, 480},
                           {"Old watchtower", {103, 102, 103}, 620},
                           {"Ogre's hall", {104, 103, 104}, 860}};

constexpr uint8_t kDungeonId = 1;
constexpr uint16_t kStaminaCost = 6;
constexpr uint32_t kExperiencePerLevel = 100;

struct Progress {
    // Also the id of the next node to play, as ids count from 0: with 2, nodes 0 and 1 are cleared
    // and node 2 is open.
    uint32_t clearedNodes = 0;
    // Holds the node id of a win until SendStatement takes it. Entering another battle overwrites
    // it, and a loss empties it.
    std::optional<uint32_t> unrewardedWin;
};

void SendProgress(Account& account, const PktCS_Reqfbstatus&, PktSC_Ackfbstatus& answer) {
    FbInfo dungeon{.fbId = kDungeonId, .name = "The Dusk Valley"};
    for (uint16_t id = 0; const Node& node : kNodes) {
        // Worked out before the entry is built, because id++ moves the id on inside the
        // initialiser.
        const bool cleared = id < account.State<Progress>().clearedNodes;
        dungeon.nodes.push_back(
            {.nodeId = id++, .name = node.name, .state = cleared ? FbNodeInfo::kCleared : int8_t{}});
    }
    answer.result = 0;
    answer.storyDungeons = {dungeon};
}

Combat_Member_t Member(size_t position, card_id_t id, int32_t health) {
    return {.pos = static_cast<uint8_t>(position),
            .card_id = id.cardId,
            .server_id = id.svrId,
            .hp = health,
            .max_hp = health};
}

// The sides take turns.
std::vector<Combat_Member_t> Muster(Heroes& heroes, const Lineup& lineup, const Node& node) {
    // The order of this list is the order of striking in Fight, so the hero of a slot goes in just
    // before the monster of the same slot.
    std::vector<Combat_Member_t> members;
    for (size_t slot = 0; slot < kLineupSize; ++slot) {
        // A slot whose id matches no card in the bag is left out. A hero's health follows from its
        // card: template 5 at level 2 has 340 + 60 + 80 = 480.
        if (const CardInfo* card = FindBy(heroes.bag, &CardInfo::cardId, lineup[slot]))
            members.push_back(Member(slot, card->cardId, 340 + 12 * card->templateId + 40 * card->level));
        // There are three monsters, so later slots add heroes alone. Starting at kLineupSize puts
        // the monsters on the enemy's side.
        if (slot < node.monsters.size())
            members.push_back(Member(kLineupSize + slot, {node.monsters[slot], -1}, node.health));
    }
    return members;
}

void EnterNode(Account& account, const PktCS_EnterScene& request, PktSC_AckCombat& answer) {
    Progress& progress = account.State<Progress>();
    const Node* node = ElementAt(kNodes, request.nodeId);
    // With one node cleared, ids 0 and 1 may be entered and 2 is refused. Once all four are
    // cleared, id 4 passes the second test, and the null node is what refuses it. Both refusals
    // come before the charge, so they cost no stamina.
    if (!node || request.nodeId > progress.clearedNodes) throw Refusal{OpError::BackToDungeons};
    if (account.info.stamina < kStaminaCost) throw Refusal{OpError::TooLittleStamina};
    account.info.stamina -= kStaminaCost;

    answer.dungeonKind = request.dungeonKind;
    answer.dungeonId = kDungeonId;
    answer.nodeId = request.nodeId;
    answer.sceneRound = answer.sceneRoundCount = 1;
    answer.battle = Fight(Muster(account.State<Heroes>(), request.lineup, *node));
    answer.gold = account.info.golds;
    answer.diamonds = account.info.diamonds;
    progress.unrewardedWin = answer.battle.result == 1 ? std::optional(request.nodeId) : std::nullopt;
}

// The sample reads the three values as gold, experience and credit.
void SendStatement(Account& account, const PktCS_ReqCombatStatement&, PktSC_CombatStatement& answer) {
    Progress& progress = account.State<Progress>();
    // Taking the win out as it is read means that asking again pays nothing.
    const std::optional<uint32_t> won = std::exchange(progress.unrewardedWin, {});
    if (!won) return;
    const uint32_t depth = *won + 1;
    // Nodes can be replayed for their reward, and the maximum keeps an early one from lowering the
    // progress.
    progress.clearedNodes = std::max(progress.clearedNodes, depth);

    UserInfo& info = account.info;
    // Each line sets the answer's value and adds the same amount to the balance. Node 2 has depth
    // 3 and pays 900 gold, 300 experience and 450 credit.
    info.golds += answer.reward.rewardValue1 = static_cast<int32_t>(300 * depth);
    info.exp += answer.reward.rewardValue2 = 100 * depth;
    info.warCredit += answer.reward.rewardValue3 = 150 * depth;
    // The level is recomputed from the total experience, not added to: 250 in all gives 1 + 2 =
    // level 3.
    const auto levelsGained = info.exp / kExperiencePerLevel;
    info.level = SaturateTo<uint8_t>(1 + levelsGained);
}

}  // namespace

void ServeDungeons(GameServer& server) {
    server.On(SendProgress);
    server.On(EnterNode);
    server.On(SendStatement);
}

}  // namespace tavimor::server
