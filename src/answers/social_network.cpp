/*
 * Handles the answers about the player's social account: synced friends, a shared ranking, an
 * updated name and the binding of the account. Successes mostly lead to further requests, whose
 * answers bring the changed data; the name is the one value written here. Failure codes are
 * translated to text keys by two small functions, kept apart because the same code means different
 * things for sharing and for binding.
 */
#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/account_manager.h"
#include "player/account_services.h"
#include "player/friends.h"
#include "player/user_data.h"
#include "protocol/account.h"
#include "protocol/dungeons.h"
#include "protocol/friends.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The answer brings no friends into the player's data; the list is asked for separately. After a
// refusal the old list stays and nothing is raised.
void OnFriendsSynced(const PktSC_AckFBFriendsSync& answer) {
    if (answer.result == 0) RequestGetFriendInfo();
}

// Call it for failures alone: 0 would fall to the default and give the text of an unknown error.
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
    // The answer doesn't supply the name; it is read from the account manager as it stands when
    // the answer comes. At most kNameSize - 1 characters are kept, and a shorter name is kept
    // whole.
    GetUserInfo().name = ZVAccountManager::shared()->GetAccountName().substr(0, kNameSize - 1);
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

// Codes without a case, such as -1, share the text "failed".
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
    // This has to come before the test for failures: 5 is not 0, and BindFailure(5) would
    // otherwise report "failed" for a binding that has nothing to report.
    if (answer.result == kNothingToReport) return;
    if (answer.result != 0) return RaiseEvent<GED_FB_ACCOUNT_BIND_BREAK_OFF>(BindFailure(answer.result), -1);
    RaiseEvent<GED_FB_ACCOUNT_BIND_SCCEED>();
    // Sends the name where the social network gives one. The player's record keeps its old name
    // until OnNameUpdated gets a success.
    RequestChangeUserName();
    RequestGetFriendInfo();
}

}  // namespace

void RegisterSocialNetworkAnswers() {
    HandleAnswer(OnFriendsSynced, {{0, "synced", {}, {PktCS_ReqFriendInfo::kId}, "the friend list changes as it comes"},
                                   {-1, "refused", {}}});
    HandleAnswer(OnRankingShared, {{0,
                                    "shared",
                                    {{GED_SHOW_COMBAT_COUNT_INSTANCE_SHARE_SUCCESS}},
                                    {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                    "the reward comes with the user data"},
                                   {1, "no shares left", {{GED_SHOW_PROMPT, "NoneShareNum"}}},
                                   {2, "already shared", {{GED_SHOW_PROMPT, "HaveShare"}}},
                                   {3, "other", {{GED_SHOW_PROMPT, "UnkownError"}}}});
    // Registered without a list of outcomes. A success raises GED_USER_DATA_CHANGED_USER_INFO, and
    // any other result leaves the name alone without an event.
    HandleAnswer(OnNameUpdated);
    HandleAnswer(OnBound,
                 {{0,
                   "bound",
                   {{GED_FB_ACCOUNT_BIND_SCCEED}},
                   {PktCS_ReqFriendInfo::kId},
                   "the friend list comes again, and where the social network gives the player a name, it is sent "
                   "(PktCS_ReqUpdateFbName)"},
                  {1, "no such user", {{GED_FB_ACCOUNT_BIND_BREAK_OFF, "notfindeuser"}}},
                  {2, "user not unique", {{GED_FB_ACCOUNT_BIND_BREAK_OFF, "usernotuni"}}},
                  {3, "already bound", {{GED_FB_ACCOUNT_BIND_BREAK_OFF, "hasbeenbinded"}}},
                  {4, "the social account is bound elsewhere", {{GED_FB_ACCOUNT_BIND_BREAK_OFF, "FBHasebinded"}}},
                  {5, "nothing to report", {}},
                  {-1, "other", {{GED_FB_ACCOUNT_BIND_BREAK_OFF, "failed"}}}});
}

}  // namespace tavimor
