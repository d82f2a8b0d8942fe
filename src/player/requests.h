#pragma once

#include "net/network_manager.h"
#include "protocol/message.h"

// Sending a request in the player's name:
//
//     SendRequest<PktCS_ReqBuyPhyStr>();
//
//     PktCS_ReqBuyBag request;
//     request.bagType = bag;
//     SendRequest(request);
namespace tavimor {

// Fills in the session's user id and key. False when nothing was queued, which is already reported.
bool SendRequest(SessionRequest& request, WaitIndicator indicator = WaitIndicator::On);

// For a request that carries nothing else.
template <class Request>
bool SendRequest() {
    Request request;
    return SendRequest(request);
}

// For the few requests without whose answers the game is not entered after a login; at other times they are ordinary
// requests. The handler reports the answer with the second function.
void SendEnterGameRequest(SessionRequest& request);
void EnterGameAnswerArrived(const PacketInterface& answer);

}  // namespace tavimor
