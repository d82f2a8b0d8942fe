/*
 * Builds the requests that lead into the game (account lookup, registration and login) and runs
 * the timer for the login scripts. The requests pick a LoginType from the channel's platform and
 * the account service's mode. Registration and login share FillCredentials, which takes uuid and
 * password from the session; a uuid that does not parse stops both. The lookup needs an account id
 * and a name instead.
 */
#include "player/login.h"

#include "base/log.h"
#include "core/channel_settings.h"
#include "core/platform_login.h"
#include "player/account_manager.h"
#include "player/account_uuid.h"
#include "player/identity.h"
#include "player/requests.h"
#include "player/session.h"

namespace tavimor {
namespace {

// Requests carry these as numbers, so the order matters: kQuick is 0, kWithPlatform 3.
enum LoginType : int8_t { kQuick, kWithTicket, kWithAccount, kWithPlatform };

const ZVAccountManager& Service() { return *ZVAccountManager::shared(); }

bool UsesServiceAccount() { return HasOwnAccountService() && !Service().IsQuickLoginMode(); }

// The mode is tested first: quick login wins even on the main channel.
LoginType AccountLoginType() {
    if (Service().IsQuickLoginMode()) return kQuick;
    return GetAccountPlatform() == kMainChannel ? kWithTicket : kWithAccount;
}

// The lookup knows three more platforms than registration does.
LoginType LookupLoginType() {
    const int32_t platform = GetAccountPlatform();
    const bool known = HasOwnAccountService() || platform == 0 || platform == 2 || platform == 6;
    return known ? AccountLoginType() : kWithPlatform;
}

void ReportNoAccount(const PacketInterface& request) { LogWarning("Not sent: {}: no valid account", request.name()); }

void SendLookup(int64_t id, const std::string& name, LoginType type) {
    PktCS_ReqGetAccount request;
    request.accountId = id;
    request.accountName = name.substr(0, request.kAccountTextSize);
    request.businessPlatform = Channel().TARGET_BUSINESS_PLATFORM;
    request.loginType = type;
    CNetworkManager::SharedManager()->SendMessage(request, WaitIndicator::On);
}

// What registering and logging in have in common.
bool FillCredentials(auto& request) {
    // Parsed first, so that a bad uuid ends the call before any field is filled.
    const std::optional<account_t> uuid = ParseUuid(Session().uuid);
    if (!uuid) return false;
    request.account = *uuid;
    request.set_passwd(Session().password);
    request.sessionId = PlatformLogin().session.substr(0, kSessionIdSize);
    request.businessPlatform = Channel().TARGET_BUSINESS_PLATFORM;
    request.subPlatform = Channel().TARGET_BUSINESS_SUB_PLATFORM.substr(0, kSubPlatformSize);
    // Without a service account the ticket keeps its default.
    if (UsesServiceAccount()) request.authTicket = Service().GetAuthTicket().substr(0, kAuthTicketSize - 1);
    return true;
}

}  // namespace

void ReqUserAccount() {
    const std::optional<int64_t> id = GetAccountID();
    const std::optional<std::string> name = GetAccountName();
    if (!id || !name) return ReportNoAccount(PktCS_ReqGetAccount());
    LogInfo("ReqUserAccount:: nAccountID = {}", static_cast<int32_t>(*id));
    SendLookup(*id, *name, LookupLoginType());
}

void ReRequestAccount() {
    // Must come before the lookup below, which reads the new account back through
    // GetDefaultAccount.
    SetDefaultAccount(NewUuidText());
    // Without the account's text, which is all that a quick login needs.
    LogInfo("ReRequestAccount()");
    SendLookup(0, GetDefaultAccount(), kQuick);
}

void SendRegistData() {
    PktCS_ReqRegister request;
    // Only registering needs an account id; a login names its account by the uuid.
    if (!GetAccountID() || !FillCredentials(request)) return ReportNoAccount(request);
    request.set_name(Session().userName);
    // Narrower than LookupLoginType: platforms 0, 2 and 6 register as kWithPlatform unless the
    // channel has its own account service.
    request.loginType = HasOwnAccountService() ? AccountLoginType() : kWithPlatform;
    request.accountId = request.loginType == kQuick ? 0 : *GetAccountID();
    request.set_macaddr(UsesServiceAccount() ? std::to_string(Service().GetAccountID()) : GetDefaultAccount());
    if (UsesServiceAccount()) request.accountName = Service().GetAccountName().substr(0, kAccountNameSize - 1);
    SendRequest(request, WaitIndicator::Off);
}

void SendLoginData(bool fresh) {
    PktCS_ReqLogin request;
    if (!FillCredentials(request)) return ReportNoAccount(request);
    request.szMacAddr = GetMac().substr(0, request.kMacSize);
    // Stands for quick-login mode and for every platform but the main channel; the key is then
    // left at its default.
    request.loginType = kQuick;
    if (AccountLoginType() == kWithTicket) {
        // Cleared before the copy below, so a fresh login carries kNoId instead of an old key.
        if (fresh) Session().key = kNoId;
        request.loginType = fresh ? kWithTicket : kWithAccount;
        request.key = Session().key;
    }
    CNetworkManager::SharedManager()->SendMessage(request, WaitIndicator::Off);
}

void LoginTimer::RequestLoginScheduling(float seconds) {
    delay_ = seconds;
    elapsed_ = 0;
}

void LoginTimer::Update(float dt) {
    elapsed_ += dt;
    if (delay_ > 0 && elapsed_ >= delay_) {
        // Stops before raising the event, so that a handler can schedule the next delay without it
        // being cancelled here.
        StopLoginScheduling();
        RaiseEvent<GED_LOGIN_SCHEDULING>();
    }
}

}  // namespace tavimor
