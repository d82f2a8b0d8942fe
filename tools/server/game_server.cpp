/*
 * Turns request frames into calls of the handlers that On has stored by message id. Receive
 * decodes a frame into a new object of its kind, runs the handler and lets it send the answer on
 * the same link. A Refusal thrown anywhere below the handler becomes an error answer, and the link
 * stays open.
 */
#include "server/game_server.h"

#include "base/log.h"
#include "net/awaited_answers.h"
#include "protocol/catalog.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

// An answer as it is made holds a failure or an empty list, either of which ends the client's wait.
void SendBlankAnswer(Link& link, int requestId) {
    if (const MessageKind* kind = FindMessageKind(GetAckIdByReqId(requestId).value_or(-1))) link.Send(*kind->create());
}

}  // namespace

GameServer::GameServer(uint16_t port)
    : frames_(port, [this](Link& link, const Frame& frame) { Receive(link, frame); }) {
// Each entry of the list expands to one call that is given this server, so the features run before
// the first frame can arrive.
#define FEATURE(Name) Serve##Name(*this);
#include "server/features/feature_list.inc"
#undef FEATURE
}

void GameServer::Receive(Link& link, const Frame& frame) {
    const MessageKind* kind = FindMessageKind(frame.Id());
    // A message kind that is an answer is refused from a client just like an unknown id.
    const std::unique_ptr<PacketInterface> request = kind && !kind->isAnswer ? kind->create() : nullptr;
    if (!request || frame.Decode(*request) != Frame::Fault::None) {
        LogWarning("server: hanging up on a malformed request {}", frame.Id());
        return link.Close();
    }
    const auto handler = handlers_.find(frame.Id());
    if (handler == handlers_.end()) return SendBlankAnswer(link, frame.Id());
    try {
        handler->second(link, *request);
    } catch (const Refusal& refusal) {
        PktSC_OpResult answer;
        answer.errorCode = refusal.reason;
        link.Send(answer);
    }
}

// The throw leaves the handler before its reply function runs, and Receive catches it.
Account& GameServer::Authenticate(const SessionRequest& request) {
    if (Account* account = accounts_.FindBySession(request)) return *account;
    throw Refusal{OpError::NeedLogin};
}

}  // namespace tavimor::server
