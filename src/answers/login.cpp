/*
 * Carries the player from the version check through account lookup and registration to a login,
 * and keeps the session up to date on the way. Each step is an answer from the server: a client
 * that is too old is turned away, an account is found or forgotten, and a login stores the key and
 * player id, then asks for the player's data. EnterGame depends on its order of calls, because the
 * wait has to be running before the data is requested. LoginOutcomes describes the same flow as
 * expected results and must follow any change to it.
 */
#include "protocol/login.h"

#include <fmt/core.h>

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/clock.h"
#include "core/java_calls.h"
#include "net/network_manager.h"
#include "net/registry.h"
#include "platform/orders.h"
#include "platform/server_info.h"
#include "player/account_uuid.h"
#include "player/enter_game.h"
#include "player/identity.h"
#include "player/login_values.h"
#include "player/session.h"
#include "protocol/payment.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

// Builds the update link from the server list's "Update" address and hands it to the Java side.
// Nothing happens when that entry is not a web address, so the player then sees only the prompt.
void OfferUpdate() {
    const CZVPlatformServerInfo& servers = ServerList();
    const std::string address = servers.GetGameUrlByKey("Update");
    if (!IsWebAddress(address)) return;
    // The game id and MAC are percent-encoded because a character such as & in them would
    // otherwise split the query into extra fields.
    updateApkJNI(fmt::format("{}?gameid={}&serverid={}&mac={}", address, PercentEncode(servers.GetGameId()),
                             servers.getLoginServerID(), PercentEncode(GetMac())));
}

// Only -1 ends the connection; other results, including those with no name here, let the login go
// on.
HandlerResult OnCheckVersion(const PktSC_AckCheckVersion& answer) {
    constexpr int kTooOld = -1;
    if (answer.result != kTooOld) return HandlerResult::GoOn;
    RaiseEvent<GED_SHOW_PROMPT>("ClientVerError");
    OfferUpdate();
    return HandlerResult::CloseConnection;
}

// The results run from -1 to 2. The account information is changed before the event goes out, so a
// listener already sees the new state: emptied for 0, the UUID sent, as text, for 1. Results -1
// and 2 leave it as it was.
void OnGetAccount(const PktSC_AckGetAccount& answer) {
    enum Result { kError = -1, kUnknown, kFound, kTryLater };
    switch (answer.result) {
        case kError: return RaiseEvent<GED_USER_ACCOUNT_STATE>("GetAccount_Error");
        case kUnknown: Session().InitAccountInfo(); return RaiseEvent<GED_USER_ACCOUNT_STATE>("GetAccount_NoExist");
        case kFound:
            Session().InitAccountInfo(UuidText(answer.account));
            return RaiseEvent<GED_USER_ACCOUNT_STATE>("GetAccount_Success");
        case kTryLater: return RaiseEvent<GED_GET_ACCOUNT_DELAY>();
    }
}

// Gives the text key sent with GED_REGISTER_FAILED. Results 0 to 2 never reach it, since
// OnRegister deals with them first; unknown numbers, such as -1, become "Err".
const char* RegisterFailure(int result) {
    switch (result) {
        case 3: return "ABusy";
        case 4: return "UserNameErr";
        case 5: return "account";
        case 6: return "registerfull";
        default: return "Err";
    }
}

void OnRegister(const PktSC_AckRegister& answer) {
    // The values are 0, 1 and 2. The first and last are treated alike, while 1 only supplies a
    // session and raises no event.
    enum Result { kRegistered, kTakeSession, kAlsoRegistered };
    if (answer.result == kRegistered || answer.result == kAlsoRegistered) {
        RaiseEvent<GED_REGISTER_SUCCEED>();
        Session().SetNewcomerSchedule(1);
        recordGameRegisterJni();
    } else if (answer.result == kTakeSession) {
        Session().key = answer.key;
        Session().uoid = answer.uoid;
    } else {
        // Forgotten before the event, so a listener that starts a new attempt does not find the
        // failed session.
        Session().ForgetSession();
        RaiseEvent<GED_REGISTER_FAILED>(RegisterFailure(answer.result));
    }
}

// Keeps the costs and limits that come only with the login answer, so they are at hand without a
// further request.
void TakeLoginValues(const PktSC_AckLogin& answer) {
    LoginValues& values = Player<LoginValues>();
    values.loginTime = answer.loginTime;
    values.raffleNeedDiamonds = answer.raffleNeedDiamonds;
    values.raffleTenthNeedDiamonds = answer.raffleTenthNeedDiamonds;
    values.raffleNeedFriendCount = answer.raffleNeedFriendCount;
    values.diamondForResetCaptainSkill = answer.diamondForResetCaptainSkill;
    values.giftStaminaCount = static_cast<int32_t>(answer.giftStaminaCount);
    values.maxFreeTimesToResetCapSkill = static_cast<int32_t>(answer.maxFreeTimesToResetCapSkill);
    values.invitNeedUserLvl = static_cast<int32_t>(answer.invitNeedUserLvl);
}

void EnterGame(const PktSC_AckLogin& answer) {
    // The new key and player id replace the old ones before any request below is made.
    Session().key = answer.key;
    Session().uoid = answer.uoid;
    EnterGameWait& wait = CNetworkManager::SharedManager()->EnterGame();
    // Begun before the requests, so that no answer to them can come in without the wait knowing of
    // it.
    wait.Begin();
    RequestPlayerData();
    // The player's data is emptied when it is asked for anew, so values stored before
    // RequestPlayerData could be lost with it.
    TakeLoginValues(answer);
    InitPlayerDocument(ServerList().getLoginServerID());
    OrderManager::GetInstance()->RequestUnCheckOrdersList();

    if (answer.enterCombat) {
        // A battle is entered at once, so the wait is dropped; left running, it could report a
        // second login success later.
        wait.Cancel();
        RaiseEvent<GED_LOGIN_SCCEED>("EnterCombat");
    } else {
        // While answers are outstanding the connecting display is shown, and GED_LOGIN_SCCEED
        // follows when the wait ends. If nothing is being waited for any more, success is reported
        // here.
        wait.IsWaitingEnterGameAckMsg() ? RaiseEvent<GED_CONNECT_SHOW>("EnterGame")
                                        : RaiseEvent<GED_LOGIN_SCCEED>("EnterGame");
    }
}

// Writes the date in local time, or "-1" when the answer has none. tm_year counts from 1900 and
// tm_mon from 0, so 124, 0, day 5, 9 hours and 7 minutes give "2024-1-5 09:07": only the hours and
// minutes are padded.
std::string RefusalDate(uint32_t time) {
    if (time == PktSC_AckLogin::kNoDate) return "-1";
    const std::tm local = LocalTime(time);
    return fmt::format("{}-{}-{} {:02}:{:02}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                       local.tm_min);
}

void OnLogin(const PktSC_AckLogin& answer) {
    switch (answer.result) {
        case PktSC_AckLogin::kLoggedIn: return EnterGame(answer);
        case PktSC_AckLogin::kRefused:
            return RaiseEvent<GED_SHOW_ACCOUNTERROE>(answer.refuseId, answer.refuseType, RefusalDate(answer.refuseTime),
                                                     answer.refuseText);
        // Only the key changes: the player id stays, no data is asked for and no event is raised.
        case PktSC_AckLogin::kNewKey: Session().key = answer.newKey;
    }
}

// What a login asks for, in order: the player's data whole, then the orders that the server has not confirmed.
std::vector<int> EnterGameRequests() {
    const std::span<const int> playerData = PlayerDataRequests();
    std::vector<int> requests(playerData.begin(), playerData.end());
    // Last, because EnterGame asks for the orders after the player's data.
    requests.push_back(PktCS_ReqOrderform::kId);
    return requests;
}

// A nonzero player id for the sample login answers; nothing else depends on its value.
constexpr uint32_t kSomePlayer = 7;

// Two rows share the result kLoggedIn, so the result alone cannot tell them apart. Their sample
// answers do: the second sets enterCombat, which takes the other branch in EnterGame.
std::vector<Outcome> LoginOutcomes() {
    return {{PktSC_AckLogin::kLoggedIn,
             "logged in",
             {{GED_CONNECT_SHOW, "EnterGame"}},
             EnterGameRequests(),
             "the session takes the key and player id sent, and the player's data is emptied and asked for whole, "
             "with the unconfirmed orders; GED_LOGIN_SCCEED \"EnterGame\" follows once the user data, the cards, the "
             "team and the dungeons are in",
             With<PktSC_AckLogin>([](PktSC_AckLogin& answer) { answer.uoid = kSomePlayer; })},
            {PktSC_AckLogin::kLoggedIn,
             "logged in during a battle",
             {{GED_LOGIN_SCCEED, "EnterCombat"}},
             EnterGameRequests(),
             "as for a login, but the game does not wait for the four answers",
             With<PktSC_AckLogin>([](PktSC_AckLogin& answer) {
                 answer.uoid = kSomePlayer;
                 answer.enterCombat = true;
             })},
            {PktSC_AckLogin::kRefused,
             "refused",
             {{GED_SHOW_ACCOUNTERROE}},
             {},
             "the event carries the refusal's id, kind, date (-1 for none) and text"},
            {PktSC_AckLogin::kNewKey, "a new key", {}, {}, "the session takes the key sent"}};
}

}  // namespace

void RegisterLoginAnswers() {
    HandleAnswer(OnCheckVersion);
    HandleAnswer(
        OnGetAccount,
        {{-1, "error", {{GED_USER_ACCOUNT_STATE, "GetAccount_Error"}}},
         {0,
          "no account",
          {{GED_USER_ACCOUNT_STATE, "GetAccount_NoExist"}},
          {},
          "the account of this device is forgotten"},
         {1, "found", {{GED_USER_ACCOUNT_STATE, "GetAccount_Success"}}, {}, "the device's account is the one sent"},
         {2, "try later", {{GED_GET_ACCOUNT_DELAY}}}});
    HandleAnswer(OnRegister,
                 {{0, "registered", {{GED_REGISTER_SUCCEED}}, {}, "the tutorial's schedule starts at 1"},
                  {2, "registered too", {{GED_REGISTER_SUCCEED}}, {}, "the tutorial's schedule starts at 1"},
                  {1, "a session to use", {}, {}, "the session's key and player id are the ones sent"},
                  {3, "busy", {{GED_REGISTER_FAILED, "ABusy"}}, {}, "the session is forgotten"},
                  {4, "name not allowed", {{GED_REGISTER_FAILED, "UserNameErr"}}, {}, "the session is forgotten"},
                  {5, "account taken", {{GED_REGISTER_FAILED, "account"}}, {}, "the session is forgotten"},
                  {6, "server full", {{GED_REGISTER_FAILED, "registerfull"}}, {}, "the session is forgotten"},
                  {-1, "other", {{GED_REGISTER_FAILED, "Err"}}, {}, "the session is forgotten"}});
    HandleAnswer(OnLogin, LoginOutcomes());
}

}  // namespace tavimor
