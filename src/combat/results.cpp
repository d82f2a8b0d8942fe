/*
 * Turns the server's statement into what the result screens read, sorting the drops by kind into
 * lists, and sends the requests that bring a new statement. SetStatement replaces reward and
 * ranking as a whole, so nothing of the last battle lingers there, and leaves the arena and sweep
 * results alone.
 */
#include "combat/results.h"

#include "player/cards.h"
#include "player/dungeons.h"
#include "player/requests.h"
#include "player/user_data.h"

namespace tavimor {

// The fourth value comes as an argument of its own, so a caller that has none gets 0.
sCombatReward::sCombatReward(const SweepStatement& statement, uint8_t fourthValue)
    : values{statement.rewardValue1, static_cast<int32_t>(statement.rewardValue2),
             static_cast<int32_t>(statement.rewardValue3), fourthValue} {
    for (const DropoutObj_t& drop : statement.drops) {
        // An id of -1 marks an entry without an item.
        if (drop.itemId == -1) continue;
        switch (drop.kind) {
            case DropKind::Card: cards.push_back(drop.itemId); break;
            case DropKind::Equipment: equipment.push_back(drop.itemId); break;
            // Only chips keep the number sent along; for the other kinds just the id is stored,
            // once for each entry.
            case DropKind::Chip: chips.push_back({drop.itemId, drop.levelOrCount}); break;
            case DropKind::EquipChip: equipChips.push_back(drop.itemId); break;
            case DropKind::Expendable: expendables.push_back(drop.itemId); break;
            case DropKind::Stone: stones.push_back(drop.itemId); break;
            default: break;
        }
    }
}

void CombatResults::SetStatement(const PktSC_CombatStatement& statement) {
    // The reward carries its fourth value in a field that the constructor does not read itself, so
    // it is handed over here.
    reward = sCombatReward(statement.reward, statement.reward.rewardValue4);
    ranking = {statement.ranks, statement.isNo4, statement.nodePoints};
    for (StatementRank& entry : ranking.entries) {
        // The ranking may still have the name from before a change.
        if (Player<UserData>().IsSelf(entry.user_id)) entry.userName = GetUserInfo().name;
    }
    // A statement without a share clears the share's values but not its name.
    share = statement.hasShare ? sCombatShare{statement.share, true} : sCombatShare{{.name = share.name}};
}

// The statement is asked for first, followed by the user, dungeon and card data.
void RequestCombatStatement(bool flag) {
    PktCS_ReqCombatStatement request;
    request.flag = flag;
    SendRequest(request);
    RequestUserInfo();
    RequestFbInfoAsk();
    RequestCardInfo(0);
}

}  // namespace tavimor
