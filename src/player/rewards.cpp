/*
 * Fills in and sends the sign-in and online-time requests, without waiting for an answer.
 */
#include "player/rewards.h"

#include "player/cards.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/raffle.h"
#include "protocol/sign_in.h"

namespace tavimor {

void SendSignInMessage(int8_t value1, int8_t value2) {
    PktCS_ReqSign request;
    request.value1 = value1;
    request.value2 = value2;
    SendRequest(request);
}

void ReqSignIn30Message() {
    PktCS_ReqSign request;
    request.kind = SignInKind::ThirtyDays;
    SendRequest(request);
}

void RequestOnlineReward(int8_t index, int32_t value) {
    PktCS_ReqOnlineDraw request;
    request.drawIndex = index;
    request.drawValue = value;
    SendRequest(request);
    // Nothing here changes the local record or cards, so both are asked for again after the draw
    // has been sent.
    RequestUserInfo();
    RequestCardInfo(0);
}

}  // namespace tavimor
