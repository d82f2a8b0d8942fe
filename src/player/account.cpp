/*
 * Keeps the player's user record and sends the requests that refresh it.
 */
#include "player/account.h"

#include "player/requests.h"
#include "player/stamina.h"

namespace tavimor {

void Account::SetUserInfo(UserInfo info) {
    userInfo = std::move(info);
    // A value of 1 or more stays, so a later record can't lower it.
    if (isEvaluted < 1) isEvaluted = userInfo.evaluated;
}

void RequestUserInfo() {
    PktCS_ReqUserData request;
    SendEnterGameRequest(request);
    RequestUpdateStaminaValue();
}

void RequestPlayerSimpleValues(SimpleValueType type) {
    PktCS_ReqUserSimpleValue request;
    request.req_types = {type};
    SendRequest(request);
}

}  // namespace tavimor
