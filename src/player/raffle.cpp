/*
 * Starts a card draw by emptying the result list before sending; raffleCount is not touched until
 * something else sets it.
 */
#include "player/raffle.h"

#include "player/requests.h"
#include "protocol/raffle.h"

namespace tavimor {

void RequestRaffleMessage(int8_t type, int8_t option, int8_t extra) {
    Player<Raffle>().raffleResults.clear();
    PktCS_ReqGetAward request;
    request.raffleType = type;
    request.raffleOption = option;
    request.raffleExtra = extra;
    SendRequest(request);
}

}  // namespace tavimor
