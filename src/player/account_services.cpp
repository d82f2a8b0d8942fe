/*
 * Turns each action on the account or device into one request, filled from the account manager,
 * the session or the caller's text, with texts cut to the field's limit. An unchanged name or push
 * token, or a command handled locally, ends the call before anything is sent.
 */
#include "player/account_services.h"

#include "player/account_manager.h"
#include "player/push_token.h"
#include "player/requests.h"
#include "player/session.h"
#include "player/user_data.h"
#include "protocol/account.h"
#include "protocol/notices.h"

namespace tavimor {

void ReqBindPlatAccount(bool bind) {
    const ZVAccountManager& service = *ZVAccountManager::shared();
    PktCS_ReqBindPlatAccount request;
    // The wire flag is inverted: 0 binds, 1 undoes the binding.
    request.bindFlag = bind ? 0 : 1;
    request.accountId = service.GetAccountID();
    request.accountName = service.GetAccountName().substr(0, kAccountNameSize - 1);
    request.authTicket = service.GetAuthTicket().substr(0, kAuthTicketSize - 1);
    SendRequest(request);
}

void RequestChangeUserName() {
    // Counted in bytes, not characters.
    constexpr size_t kMaxNewName = 10;
    const std::string name = ZVAccountManager::shared()->GetAccountName();
    if (name.empty() || name == GetUserInfo().name) return;
    PktCS_ReqUpdateFbName request;
    request.name = name.substr(0, kMaxNewName);
    SendRequest(request);
}

void ReqUpdateAPNSDeviceToken() {
    const std::string token = ZVPushEventManager::shared()->getDeviceToken();
    if (token == Session().deviceToken) return;
    // The whole token is remembered, not the cut one, so that the comparison above still matches
    // when a long token comes again.
    Session().deviceToken = token;
    Session().SaveUserData();
    PktCS_ReqUpdateApn request;
    request.deviceToken = token.substr(0, request.kMaxToken);
    SendRequest(request);
}

void RequestMACAddr(std::string_view address) {
    PktCS_ReqSynMacaddr request;
    request.macaddr = address.substr(0, request.kMaxAddress);
    SendRequest(request);
}

void RequestActiveCDKEY(std::string_view giftCode) {
    PktCS_ReqActiveCodeAward request;
    request.szcode = giftCode.substr(0, request.kCodeSize - 1);
    SendRequest(request);
}

void SendGM(std::string_view command) {
    if (command == "newcomer") return Session().SetNewcomerSchedule(1);
    PktCS_ReqGMCommand request;
    request.command = command.substr(0, request.kMaxCommand);
    SendRequest(request);
}

}  // namespace tavimor
