#include "protocol/dungeons.h"

#include "server/features/features.h"

namespace tavimor::server {
namespace {

void SendProgress(Account&, const PktCS_Reqfbstatus&, PktSC_Ackfbstatus& answer) { answer.result = 0; }

}  // namespace

void ServeDungeons(GameServer& server) { server.On(SendProgress); }

}  // namespace tavimor::server
