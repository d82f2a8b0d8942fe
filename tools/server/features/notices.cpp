/*
 * Answers a request for the time with the server's wall clock in seconds, narrowed to 32 bits.
 */
#include "protocol/notices.h"

#include "base/clock.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

void TellTime(Account&, const PktCS_ReqServerTime&, PktSC_AckServerTime& answer) {
    answer.serverTime = static_cast<uint32_t>(WallSeconds());
}

}  // namespace

void ServeNotices(GameServer& server) { server.On(TellTime); }

}  // namespace tavimor::server
