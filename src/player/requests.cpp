/*
 * Stamps the session's user id and key on each request just before sending, replacing whatever the
 * caller put there, and keeps account of the answers that entering the game waits for.
 */
#include "player/requests.h"

#include "player/session.h"

namespace tavimor {

bool SendRequest(SessionRequest& request, WaitIndicator indicator) {
    request.uoid = Session().uoid;
    request.key = Session().key;
    return CNetworkManager::SharedManager()->SendMessage(request, indicator);
}

void SendEnterGameRequest(SessionRequest& request) {
    SendRequest(request);
    CNetworkManager::SharedManager()->EnterGame().AddEnterGameWaitAck(request.get_id());
}

void EnterGameAnswerArrived(const PacketInterface& answer) {
    CNetworkManager::SharedManager()->EnterGame().RemoveEnterGameWaitAck(answer.get_id());
}

}  // namespace tavimor
