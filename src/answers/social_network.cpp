#include "answers/answers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/account_manager.h"
#include "player/account_services.h"
#include "player/friends.h"
#include "player/user_data.h"
#include "protocol/account.h"
#include "protocol/dungeons.h"

namespace tavimor {
namespace {

void OnFriendsSynced(const PktSC_AckFBFriendsSync& answer) {
    if (answer.result == 0) RequestGetFriendInfo();
}

const char* ShareFailure(int result) {
    switch (result) {
        case 1: return "NoneShareNum";
        case 2: return "HaveShare";
        default: return "UnkownError";
    }
}

void OnRankingShared(const PktSC_AckShareNodeRank& answer) {
    if (answer.result != 0) return RaiseEvent<GED_SHOW_PROMPT>(ShareFailure(answer.result));
    RequestUserInfo();
    RaiseEvent<GED_SHOW_COMBAT_COUNT_INSTANCE_SHARE_SUCCESS>();
}

void OnNameUpdated(const PktSC_AckUpdateFbName& answer) {
    if (answer.result != 0) return;
    GetUserInfo().name = ZVAccountManager::shared()->GetAccountName().substr(0, kNameSize - 1);
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

const char* BindFailure(int result) {
    switch (result) {
        case 1: return "notfindeuser";
        case 2: return "usernotuni";
        case 3: return "hasbeenbinded";
        case 4: return "FBHasebinded";
        default: return "failed";
    }
}

void OnBound(const PktSC_AckBindFB& answer) {
    constexpr int kNothingToReport = 5;
    if (answer.result == kNothingToReport) return;
    if (answer.result != 0) return RaiseEvent<GED_FB_ACCOUNT_BIND_BREAK_OFF>(BindFailure(answer.result), -1);
    RaiseEvent<GED_FB_ACCOUNT_BIND_SCCEED>();
    RequestChangeUserName();
    RequestGetFriendInfo();
}

}  // namespace

void RegisterSocialNetworkAnswers() {
    HandleAnswer(OnFriendsSynced);
    HandleAnswer(OnRankingShared);
    HandleAnswer(OnNameUpdated);
    HandleAnswer(OnBound);
}

}  // namespace tavimor
