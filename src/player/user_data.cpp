/*
 * Stores the account record, finds its share counters and sends the requests that refresh it.
 */
#include "player/user_data.h"

#include <algorithm>

#include "base/numbers.h"
#include "player/requests.h"
#include "player/stamina.h"

namespace tavimor {

void UserData::SetUserInfo(UserInfo info) {
    userInfo = std::move(info);
    // A positive local rating is kept; otherwise the record's value is taken.
    if (isEvaluted < 1) isEvaluted = userInfo.evaluated;
}

uint8_t* FindShareCount(int32_t type) {
    constexpr std::array kTypeByCounter{0, 1, 4, 5, 3};
    // The position in the list is the counter's index: type 5 uses counter 3, and type 3 uses
    // counter 4. An unknown type gives 5, one past the list.
    return ElementAt(GetUserInfo().shareCounts, std::ranges::find(kTypeByCounter, type) - kTypeByCounter.begin());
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
