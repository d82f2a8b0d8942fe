/*
 * Handles the server's answers about the account: binding it, the platform's login data, rating
 * the game and the device's address. Each handler decides by the answer's result.
 * RegisterAccountAnswers installs them, some with a table that restates the outcomes for each
 * result, so a changed branch needs its row changed too.
 */
#include "protocol/account.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/console.h"
#include "base/log.h"
#include "core/events.h"
#include "core/java_calls.h"
#include "core/platform_login.h"
#include "net/registry.h"
#include "protocol/raffle.h"

namespace tavimor {
namespace {

void OnBindAccount(const PktSC_AckBindPlatAccount& answer) {
    // The order sets the values 0 to 4 that the server sends.
    enum Result { kBound, kPending, kBoundToThis, kAccountBoundElsewhere, kPlayerBoundElsewhere };
    switch (answer.result) {
        case kBound: return RaiseEvent<GED_ZV_ACCOUNT_BIND_SCCEED>();
        case kPending: return;
        case kBoundToThis: return RaiseEvent<GED_ZV_ACCOUNT_BIND_BREAK_OFF>("identical", -1);
        case kAccountBoundElsewhere:
        case kPlayerBoundElsewhere: return RaiseEvent<GED_ZV_ACCOUNT_BIND_BREAK_OFF>("different", -1);
        // Only this branch passes on the answer's value: result 9 with bindValue 12 raises "error"
        // and 12, where the named failures give -1.
        default: return RaiseEvent<GED_ZV_ACCOUNT_BIND_BREAK_OFF>("error", answer.bindValue);
    }
}

// Result 0 asks for the platform's token again, which no channel of this client has a way to do.
void OnPlatformInfo(const PktSC_AckPlatformInfo& answer) {
    // With any other result the login data stays as it was.
    if (answer.result != 1) return;
    PlatformLogin().userId = std::to_string(answer.userId);
    PlatformLogin().accessToken = answer.token;
}

void OnRateGame(const PktSC_AckShareGame& answer) { answer.result == 1 ? gotoGrade() : LogInfo("rate failed "); }

// Here 0 is success, while the two handlers above take 1 for it.
void OnMacAddress(const PktSC_AckSynMacaddr& answer) {
    if (answer.result != 0) PrintLine("pvp error");
}

}  // namespace

void RegisterAccountAnswers() {
    // In the handler, 4 acts as row 3 does, and a result outside 0 to 4 as row -1 does.
    HandleAnswer(
        OnBindAccount,
        {{0, "bound", {{GED_ZV_ACCOUNT_BIND_SCCEED}}},
         {1, "pending", {}},
         {2, "already bound to this player", {{GED_ZV_ACCOUNT_BIND_BREAK_OFF, "identical"}}},
         {3, "the account is bound elsewhere (also 4, the player)", {{GED_ZV_ACCOUNT_BIND_BREAK_OFF, "different"}}},
         {-1,
          "error",
          {{GED_ZV_ACCOUNT_BIND_BREAK_OFF, "error"}},
          {},
          "the event's second argument is the answer's value"}});
    HandleAnswer(OnPlatformInfo);
    HandleAnswer(OnRateGame, {{1, "rated", {}, {}, "the platform's rating page opens"}, {0, "refused", {}}});
    HandleAnswer(OnMacAddress);
    IgnoreAnswer<PktSC_AckUpdateApn>();
}

}  // namespace tavimor
