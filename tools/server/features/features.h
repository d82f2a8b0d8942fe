#pragma once

#include "server/game_server.h"

// One function for each file of this folder; the server's constructor calls them. A request that none of them serves
// gets a blank answer.
namespace tavimor::server {

void ServeCards(GameServer& server);
void ServeConstants(GameServer& server);
void ServeInventory(GameServer& server);
void ServeFriends(GameServer& server);
void ServeLogin(GameServer& server);
void ServePayment(GameServer& server);
void ServePlayer(GameServer& server);
void ServeStamina(GameServer& server);
void ServeDungeons(GameServer& server);
void ServeShop(GameServer& server);
void ServeMail(GameServer& server);

}  // namespace tavimor::server
