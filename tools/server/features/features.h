#pragma once

#include "server/game_server.h"

// One function for each file of this folder, with its line in features/feature_list.inc; the server's constructor
// calls them. A request that none of them serves gets a blank answer.
namespace tavimor::server {

#define FEATURE(Name) void Serve##Name(GameServer& server);
#include "server/features/feature_list.inc"
#undef FEATURE

}  // namespace tavimor::server
