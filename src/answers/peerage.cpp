/*
 * Handles the answer to a request for the salary of the player's rank. A paid salary is booked
 * into the local model at once, whereas one already taken makes the client ask for the user's data
 * again. OnSalary picks the branch, and the declarations list the same events in the same order.
 */
#include "player/peerage.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/numbers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/quests.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The names after Paid count up from it, and the declarations below write the three as 3, 4 and 5.
// A name put in between would shift those that follow.
enum class SalaryResult : int8_t { Paid = PktSC_AckMilitaryRankPrize::kPaid, AlreadyTaken, CardBagFull };

void TakeSalary(uint32_t gold) {
    Player<Peerage>().awardGold = static_cast<int32_t>(gold);
    UserInfo& user = GetUserInfo();
    // WrappingAdd lets the sum wrap round instead of overflowing a signed number. All the fields
    // are updated before the first event, so listeners see the finished state.
    user.golds = WrappingAdd(user.golds, gold);
    // Despite its name this counts down, one for each salary paid.
    --user.salaryTaken;
    RaiseEvent<GED_UPDATE_PEERAGES>("1");
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
    RaiseEvent<GED_SHOW_PROMPT>("GetPeeragesAward");
    RaiseEvent<GED_UPDATE_AWARD_STATUS>();
}

void OnSalary(const PktSC_AckMilitaryRankPrize& answer) {
    switch (static_cast<SalaryResult>(answer.result)) {
        case SalaryResult::Paid: return TakeSalary(answer.salary);
        case SalaryResult::AlreadyTaken:
            // This one call accounts for both requests declared for the outcome.
            RequestUserInfo();
            RaiseEvent<GED_UPDATE_PEERAGES>("0");
            return RaiseEvent<GED_SHOW_PROMPT>("AlreadyAward");
        case SalaryResult::CardBagFull: return RaiseEvent<GED_SHOW_CARDFULL>();
    }
}

}  // namespace

void RegisterPeerageAnswers() {
    HandleAnswer(OnSalary, {{3,
                             "paid",
                             {{GED_UPDATE_PEERAGES, "1"},
                              {GED_USER_DATA_CHANGED_USER_INFO},
                              {GED_SHOW_PROMPT, "GetPeeragesAward"},
                              {GED_UPDATE_AWARD_STATUS}},
                             {},
                             "the gold grows by the salary, and one salary fewer is left"},
                            {4,
                             "already taken",
                             {{GED_UPDATE_PEERAGES, "0"}, {GED_SHOW_PROMPT, "AlreadyAward"}},
                             {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId}},
                            {5, "card bag full", {{GED_SHOW_CARDFULL}}}});
}

}  // namespace tavimor
