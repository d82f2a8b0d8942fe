/*
 * Gathers the message types of the protocol headers into one constant table, from which a message
 * can be looked up by its id and created without naming its type. KindsOf turns the list of types
 * into entries, each with the id, the direction and a pointer to the Create made for that type.
 * The table is private to this file; AllMessageKinds hands out the whole of it and FindMessageKind
 * a single entry. A new message needs its header included above and its type added to the list, or
 * a lookup of its id finds nothing.
 */
#include "protocol/catalog.h"

#include "protocol/account.h"
#include "protocol/arena.h"
#include "protocol/card_bank.h"
#include "protocol/cards.h"
#include "protocol/combat.h"
#include "protocol/constants.h"
#include "protocol/crusade.h"
#include "protocol/dungeons.h"
#include "protocol/equipment.h"
#include "protocol/friends.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/login.h"
#include "protocol/mail.h"
#include "protocol/nearby.h"
#include "protocol/notices.h"
#include "protocol/payment.h"
#include "protocol/plunder.h"
#include "protocol/quests.h"
#include "protocol/raffle.h"
#include "protocol/shop.h"
#include "protocol/sign_in.h"
#include "protocol/stamina.h"
#include "protocol/teams.h"
#include "protocol/treasures.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// Gives the different body types one common function signature, so that pointers to these
// functions fit the same field of MessageKind. Each call makes a new body whose members hold their
// defaults, and the caller owns it. Body must therefore be constructible without arguments and
// convertible to PacketInterface.
template <class Body>
std::unique_ptr<PacketInterface> Create() {
    return std::make_unique<Body>();
}

// Expands to one entry per type, in the order given, and takes the length of the array from the
// number of types, so no count has to be kept in step. PktCS_ReqCardLock, for example, yields the
// id 95 and the address of Create<PktCS_ReqCardLock>, and PktSC_AckCardLock after it yields 96.
// The direction comes from kIsAnswer and not from the name, which matters for types such as
// PktSC_ReqLevelUpCard, an answer with the id 86. A type that lacks either constant does not
// compile.
template <class... Bodies>
constexpr std::array<MessageKind, sizeof...(Bodies)> KindsOf() {
    return {MessageKind{Bodies::kId, Bodies::kIsAnswer, &Create<Bodies>}...};
}

// In the order of their ids, a request and its answer to a line.
// clang-format off
constexpr auto kKinds = KindsOf<
    PktCS_ReqCheckVersion, PktSC_AckCheckVersion,
    PktSC_AckNotice,
    PktSC_OpResult,
    PktCS_ReqUserData, PktSC_AckUserData,
    PktCS_ReqCardInfo, PktSC_AckCardInfo,
    PktCS_ReqQuestInfo, PktSC_AckQuestInfo,
    PktSC_AckEquipmentInfo,
    PktCS_ReqTeamInfo, PktSC_AckTeamInfo,
    PktCS_ReqFriendInfo, PktSC_AckFriendInfo,
    PktCS_EnterScene,
    PktCS_ReqCombat, PktSC_AckCombat,
    PktCS_Reqfbstatus, PktSC_Ackfbstatus,
    PktCS_ReqEventfbstate, PktSC_AckEventfbState,
    PktCS_ReqEventfbcomstate, PktSC_AckEventfbComState,
    PktCS_ReqTeamCard, PktSC_AckTeamCard,
    PktCS_ReqCombatStatement, PktSC_CombatStatement,
    PktCS_ReqAddFriendList, PktSC_AckAddFriendList,
    PktCS_ReqUpdateFriend, PktSC_AckUpdateFriend,
    PktCS_ReqIfAgreeFriend, PktSC_AckIfAgreeFriend,
    PktCS_ReqObtainQuestPrize, PktSC_AckObtainQuestPrize,
    PktCS_ReqCombatInvite, PktSC_AckCombatInvite,
    PktCS_ReqGetAward, PktSC_AckGetAward,
    PktCS_ReqIncreasePhysical, PktSC_AckIncreasePhysical,
    PktCS_ReqBuyPhyStr, PktSC_AckBuyPhyStr,
    PktCS_ReqPayResult, PktSC_AckPayResult,
    PktCS_ReqPayResultZV, PktSC_AckPayResultZV,
    PktCS_ReqIosPayResult, PktSC_AckIosPayResult,
    PktCS_ReqPPPayOrderId, PktSC_AckPayPPOrderId,
    PktCS_ReqPPQueryOrderId, PktSC_AckPPQueryOrderId,
    PktCS_ReqLearnCaptainSkill, PktSC_AckLearnCaptainSkill,
    PktCS_ReqReSetCaptainSkill, PktSC_AckReSetCaptainSkill,
    PktCS_ReqBuyBag, PktSC_AckBuyBag,
    PktCS_ReqMilitaryRankPrize, PktSC_AckMilitaryRankPrize,
    PktCS_ReqEachOtherPhysical, PktSC_AckEachOtherPhy,
    PktCS_ReqInviteFriendInfo, PktSC_AckInviteFriendInfo,
    PktCS_ReqInvitePrize, PktSC_AckInvitePrize,
    PktCS_ReqEmailMsgInfo, PktSC_AckEmailMsgInfo,
    PktCS_ReqSendEmailMsg, PktSC_AckSendEmailMsg,
    PktCS_ReqHandlerEmail, PktSC_AckHandlerEmail,
    PktCS_ReqDrawEmailInfo, PktSC_AckDrawEmailInfo,
    PktCS_ReqBuyFriendUplimit, PktSC_AckBuyFriendUplimit,
    PktCS_ReqLevelUpCard, PktSC_ReqLevelUpCard,
    PktCS_ReqCardSkillUp, PktSC_ReqCardSkillUp,
    PktCS_ReqCardStarUp, PktSC_ReqCardStarUp,
    PktCS_ReqCardBreach, PktSC_ReqCardBreach,
    PktCS_ReqCardAllotPoint, PktSC_ReqCardAllotPoint,
    PktCS_ReqCardLock, PktSC_AckCardLock,
    PktCS_ReqCardResetPoint, PktSC_AckCardResetPoint,
    PktCS_ReqChipDeComPose, PktSC_AckChipDeComPose,
    PktCS_ReqOpenHideFb, PktSC_AckOpenHideFb,
    PktCS_ReqTreasure, PktSC_AckTreasure,
    PktCS_ReqCimeliaInfo, PktSC_AckCimeliaInfo,
    PktCS_ReqSaleEquipment, PktSC_AckSaleEquipment,
    PktCS_ReqStrengthEquipment, PktSC_AckStrengthEquipment,
    PktCS_ReqConfigEquip, PktSC_AckConfigEquip,
    PktCS_ReqUseExpendable, PktSC_AckUseExpendable,
    PktCS_ReqSendUserCoord, PktSC_AckSendUserCoord,
    PktCS_ReqNearByUsers, PktSC_AckNearByUsers,
    PktCS_ReqLbsPvp, PktSC_AckLbsPvp,
    PktCS_ReqRobRecord, PktSC_AckRobRecord,
    PktCS_ReqMobBoss, PktSC_AckMobBoss,
    PktCS_ReqMobBossClearCD, PktSC_AckMobBossClearCD,
    PktCS_ReqMobBossReward, PktSC_AckMobBossReward,
    PktCS_ReqMobBossInfo, PktSC_AckMobBossInfo,
    PktCS_ReqPvpTeamInfo, PktSC_AckPVPTeamInfo,
    PktCS_ReqUpdatePVPTeam, PktSC_AckUpdatePVPTeam,
    PktCS_ReqChipInfo, PktSC_AckChipInfo,
    PktCS_ReqPlunderTargetsList, PktSC_AckPlunderTargetsList,
    PktCS_ReqPlunderCompose, PktSC_AckPlunderCompose,
    PktCS_ReqPlunderProtect, PktSC_AckPlunderProtect,
    PktCS_ReqPlunderPvp, PktSC_AckPlunderPvp,
    PktCS_ReqPlunderRecord, PktSC_AckPlunderRecord,
    PktCS_ReqServerTime, PktSC_AckServerTime,
    PktCS_ReqGMCommand, PktSC_AckGMCommand,
    PktCS_ReqBindPlatAccount, PktSC_AckBindPlatAccount,
    PktCS_ReqFinishTeach, PktSC_AckFinishTeach,
    PktCS_ReqCardBankInfo, PktSC_AckCardBankInfo,
    PktCS_ReqBuyBank, PktSC_AckBuyBank,
    PktCS_ReqMoveCard, PktSC_AckMoveCard,
    PktCS_ReqSelectNearByUsers, PktSC_AckSelectNearByUsers,
    PktCS_ReqPvpHelpers, PktSC_AckPvpHelpers,
    PktCS_ReqGetNodeRank, PktSC_AckGetNodeRank,
    PktCS_ReqShareNodeRank, PktSC_AckShareNodeRank,
    PktCS_ReqOnlineDraw, PktSC_AckOnlineDraw,
    PktCS_ReqFBFriendsSync, PktSC_AckFBFriendsSync,
    PktCS_ReqBindFB, PktSC_AckBindFB,
    PktCS_ReqUpdateFbName, PktSC_AckUpdateFbName,
    PktCS_ReqUpdateApn, PktSC_AckUpdateApn,
    PktCS_ReqShareGame, PktSC_AckShareGame,
    PktCS_ReqDynamicInfo, PktSC_AckDynamicInfo,
    PktCS_ReqCardExchange, PktSC_AckCardExchange,
    PktCS_ReqFinanceOpenDraw, PktSC_AckFinanceOpenDraw,
    PktCS_ReqSign, PktSC_AckSign,
    PktCS_ReqStoryFbRank1st, PktSC_AckStoryFbRank1st,
    PktCS_ReqArenaInfo, PktSC_AckArenaInfo,
    PktCS_ReqArenaCombat, PktSC_AckArenaCombat,
    PktCS_ReqArenaLuckyRankList, PktSC_AckArenaLuckyRankList,
    PktCS_ReqArenaRank, PktSC_AckArenaRank,
    PktCS_ReqShopBuy, PktSC_AckShopBuy,
    PktCS_ReqUserSimpleValue, PktSC_AckUserSimpleValue,
    PktCS_ReqGetRefineValue, PktSC_AckGetRefineValue,
    PktCS_ReqRefineEquip, PktSC_AckRefineEquip,
    PktCS_ReqStoneInfo, PktSC_AckStoneInfo,
    PktCS_ReqComposeStone, PktSC_AckComposeStone,
    PktCS_ReqEnchaseStone, PktSC_AckEnchaseStone,
    PktCS_ReqComposeEquipChip, PktSC_AckComposeEquipChip,
    PktCS_ReqExpendInfo, PktSC_AckExpendInfo,
    PktCS_ReqEquipInfo, PktSC_AckEquipInfo,
    PktCS_ReqOpenHole, PktSC_AckOpenHole,
    PktCS_ReqTeach, PktSC_AckTeach,
    PktCS_ReqActiveCodeAward, PktSC_AckActiveCodeAward,
    PktCS_ReqSoulShopInfo, PktSC_AckSoulShopInfo,
    PktCS_ReqBuySoulShop, PktSC_AckBuySoulShop,
    PktCS_ReqItemCompose, PktSC_AckItemCompose,
    PktCS_ReqUpdateStoryInfo, PktSC_AckUpdateStoryInfo,
    PktCS_ReqMopup, PktSC_AckMopup,
    PktCS_ReqGetAccount, PktSC_AckGetAccount,
    PktCS_ReqRegister, PktSC_AckRegister,
    PktCS_ReqLogin, PktSC_AckLogin,
    PktCS_ReqOrderform, PktSC_ACKOrderform,
    PktCS_ReqPlatformInfo, PktSC_AckPlatformInfo,
    PktCS_ReqPaymentResult, PktSC_AckPaymentResult,
    PktCS_ReqSynMacaddr, PktSC_AckSynMacaddr>();
// clang-format on

}  // namespace

// The span refers to the constant table itself, which lives as long as the program, so callers may
// keep it. Its entries follow the list of types above.
std::span<const MessageKind> AllMessageKinds() { return kKinds; }

// Returns the entry for an id, or null when no listed type has it, which callers must test before
// they create a body; zero and negative ids simply match nothing. The pointer leads into the
// constant table, so it stays valid and must not be freed.
const MessageKind* FindMessageKind(int id) {
    // Compares the entries one by one, so the search relies neither on the order of the list nor
    // on ids without gaps. If two types had the same id, the earlier one in the list would be
    // found.
    for (const MessageKind& kind : kKinds) {
        if (kind.id == id) return &kind;
    }
    return nullptr;
}

}  // namespace tavimor
