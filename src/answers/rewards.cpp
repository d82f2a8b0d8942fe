/*
 * Handles the answers to signing in and to drawing the online reward. Neither handler adds a
 * reward to the player's data itself: both ask the server for the data that may have changed and
 * then tell the screens by event. Those events follow the sending of the requests, not the arrival
 * of their answers, so a listener can't count on the new data being there.
 */
#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/equipment.h"
#include "player/gems.h"
#include "player/items.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/equipment.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/raffle.h"
#include "protocol/sign_in.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The one refusal of which the 30-day screen is told.
constexpr int kThirtyDayRefusal = -6;

void OnSignIn(const PktSC_AckSign& answer) {
    // Tested before the general failure below, which would otherwise print a line and leave the
    // 30-day screen without its event. The event carries no result, and the same one follows a
    // successful 30-day sign-in.
    if (answer.result == kThirtyDayRefusal) return RaiseEvent<GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT>();
    if (answer.result != 0) return PrintLine("pvp error");
    RequestUserInfo();
    if (answer.kind == SignInKind::Daily) RaiseEvent<GED_SIGN_SUCCESS>(0, answer.signValue);
    // A daily sign-in stops here with its event raised; a kind that is neither daily nor thirty
    // days has asked for the user data and raises nothing.
    if (answer.kind != SignInKind::ThirtyDays) return;
    RequestCardInfo(0);
    RequestExpendInfo();
    RequestStoneInfo();
    RequestEquipInfo(EquipLists::Both);
    RaiseEvent<GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT>();
}

// The screen waits for the event, so it follows a failure too.
void OnOnlineReward(const PktSC_AckOnlineDraw&) {
    // The answer's result is not looked at, so a refusal costs the same requests as a reward.
    RequestCardInfo(0);
    RequestUserInfo();
    RaiseEvent<GED_ONLINE_REWARD_RESULT>();
}

}  // namespace

void RegisterRewardAnswers() {
    // Two rows share result 0 because the kind decides which lists are asked for; the second sets
    // the kind to reach the longer branch.
    HandleAnswer(OnSignIn, {{0,
                             "signed in today",
                             {{GED_SIGN_SUCCESS}},
                             {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                             "the reward comes with the user data"},
                            {0,
                             "signed in for the thirty days",
                             {{GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT}},
                             {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqCardInfo::kId,
                              PktCS_ReqExpendInfo::kId, PktCS_ReqStoneInfo::kId, PktCS_ReqEquipInfo::kId},
                             "the reward comes with the lists asked for",
                             With<PktSC_AckSign>([](PktSC_AckSign& answer) { answer.kind = SignInKind::ThirtyDays; })},
                            {-6, "thirty days refused", {{GED_SHOW_WONDERFUL_ACTIVITY_SIGN_IN_RESULT}}},
                            {-1, "refused", {}}});
    HandleAnswer(OnOnlineReward, {{kAnyResult,
                                   "drawn or refused alike",
                                   {{GED_ONLINE_REWARD_RESULT}},
                                   {PktCS_ReqCardInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                   "the reward comes with the cards and the user data"}});
}

}  // namespace tavimor
