/*
 * Starts a session's data in two independent steps. One clears the model and sends a fixed run of
 * requests, without waiting here for answers. The other points the shared user documents at an
 * account and server, then has the features load from them. After an account is bound the flow
 * turns round: its documents are opened, and features write what they hold in memory into them.
 * The list of message ids is kept by hand beside the sending calls, so the two have to change
 * together.
 */
#include "player/enter_game.h"

#include "base/log.h"
#include "core/java_calls.h"
#include "player/account_manager.h"
#include "player/account_services.h"
#include "player/active_tasks.h"
#include "player/activity_dungeons.h"
#include "player/card_bank.h"
#include "player/card_locks.h"
#include "player/collect_data.h"
#include "player/constants.h"
#include "player/documents.h"
#include "player/dungeons.h"
#include "player/equipment.h"
#include "player/friend_summaries.h"
#include "player/friends.h"
#include "player/gems.h"
#include "player/identity.h"
#include "player/invitations.h"
#include "player/items.h"
#include "player/lineups.h"
#include "player/login_values.h"
#include "player/mail.h"
#include "player/nearby.h"
#include "player/play_clock.h"
#include "player/plunder.h"
#include "player/quests.h"
#include "player/shop.h"
#include "player/social_network.h"
#include "player/teams.h"
#include "player/treasures.h"
#include "player/user_data.h"
#include "protocol/card_bank.h"
#include "protocol/cards.h"
#include "protocol/constants.h"
#include "protocol/dungeons.h"
#include "protocol/equipment.h"
#include "protocol/friends.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/mail.h"
#include "protocol/nearby.h"
#include "protocol/notices.h"
#include "protocol/plunder.h"
#include "protocol/quests.h"
#include "protocol/shop.h"
#include "protocol/stamina.h"
#include "protocol/teams.h"
#include "protocol/treasures.h"
#include "protocol/user_data.h"

namespace tavimor {

// The server expects this order.
std::span<const int> PlayerDataRequests() {
    // Twenty-four ids, one for each request call below, place by place; a call added, dropped or
    // moved there needs the same change here. The quest id stands twice because the quest and the
    // active task requests are both in the run. The array is static so that the returned span
    // outlives the call.
    static constexpr int kRequests[] = {
        PktCS_ReqServerTime::kId,       PktCS_ReqUserData::kId,      PktCS_ReqIncreasePhysical::kId,
        PktCS_ReqTeamInfo::kId,         PktCS_ReqPvpTeamInfo::kId,   PktCS_ReqCardInfo::kId,
        PktCS_Reqfbstatus::kId,         PktCS_ReqFBFriendsSync::kId, PktCS_ReqFriendInfo::kId,
        PktCS_ReqAddFriendList::kId,    PktCS_ReqQuestInfo::kId,     PktCS_ReqQuestInfo::kId,
        PktCS_ReqEventfbstate::kId,     PktCS_ReqCardBankInfo::kId,  PktCS_ReqEmailMsgInfo::kId,
        PktCS_ReqInviteFriendInfo::kId, PktCS_ReqCimeliaInfo::kId,   PktCS_ReqPlunderRecord::kId,
        PktCS_ReqEquipInfo::kId,        PktCS_ReqStoneInfo::kId,     PktCS_ReqExpendInfo::kId,
        PktCS_ReqRobRecord::kId,        PktCS_ReqDynamicInfo::kId,   PktCS_ReqSoulShopInfo::kId,
    };
    return kRequests;
}

void RequestPlayerData() {
    // The reset comes before the first request, so that it cannot wipe an answer to one of them.
    CPlayerData::SharedData()->ResetData();
    RequestServerTime();
    RequestUserInfo();
    ReqUpdateAPNSDeviceToken();
    RequestTeamInfo();
    RequestPvPTeamInfo();
    RequestCardInfo(0);
    RequestFbInfoAsk();
    RequestFaceBookFriend(getFacebookFriendsIdJNI());
    RequestGetFriendInfo();
    RequestGetFriendAskList();
    RequestQuestInfoAsk();
    RequestActiveTaskInfo();
    RequestActivityFbInfo();
    RequestBankCardInfo();
    RequestGetFriendMail();
    RequestInviteFriendInfo();
    RequestCimeliaInfo();
    RequestPlunderRecord();
    RequestEquipInfo(EquipLists::Both);
    RequestStoneInfo();
    RequestExpendInfo();
    RequestRobRecord();
    ReqConstDataInfo();
    RequestSoulShopInfo(0);
    LogInfo("RequestPlayerData");
}

void InitPlayerDocument(int32_t loginServerId) {
    Player<LoginValues>().loginServerId = loginServerId;
    // Init has to come before the reads: the features reach their groups through this shared
    // object and would otherwise read under whatever account was opened earlier. Without a known
    // account, kNoAccountId takes its place.
    CUserDocument::Shared()->Init(GetAccountID().value_or(kNoAccountId), loginServerId);
    Player<Lineups>().ReadLineupDataToFile();
    Player<CardLocks>().ReadLockCardIdToFile();
    Player<MailBox>().ReadMailToFile();
    Player<CollectData>().ReadCollectDataLoginSuccessToFile();
    Player<FriendSummaries>().ReadFriendInfoToFile();
}

void AccountBindSuccessSetDocument(int32_t loginServerId) {
    // The id comes straight from the account service, because GetAccountID would prefer the
    // device's id in quick login mode. Init runs before the writes, so they land in the bound
    // account's documents.
    CUserDocument::Shared()->Init(ZVAccountManager::shared()->GetAccountID(), loginServerId);
    Player<FriendSummaries>().WriteFriendInfoToFile();
    Player<Lineups>().WriteLineupDataToFile();
    Player<CardLocks>().WriteLockCardIdToFile();
    Player<MailBox>().WriteMailToFile();
}

}  // namespace tavimor
