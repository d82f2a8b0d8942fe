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

namespace tavimor {

// The server expects this order.
void RequestPlayerData() {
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
    CUserDocument::Shared()->Init(GetAccountID().value_or(kNoAccountId), loginServerId);
    Player<Lineups>().ReadLineupDataToFile();
    Player<CardLocks>().ReadLockCardIdToFile();
    Player<MailBox>().ReadMailToFile();
    Player<CollectData>().ReadCollectDataLoginSuccessToFile();
    Player<FriendSummaries>().ReadFriendInfoToFile();
}

void AccountBindSuccessSetDocument(int32_t loginServerId) {
    CUserDocument::Shared()->Init(ZVAccountManager::shared()->GetAccountID(), loginServerId);
    Player<FriendSummaries>().WriteFriendInfoToFile();
    Player<Lineups>().WriteLineupDataToFile();
    Player<CardLocks>().WriteLockCardIdToFile();
    Player<MailBox>().WriteMailToFile();
}

}  // namespace tavimor
