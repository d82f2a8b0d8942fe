/*
 * Points the session at the fixture's own loopback server, so that the game's requests reach the
 * test, and filters the connection event out of the results.
 */
#include "support/game/online_test.h"

#include "player/session.h"

namespace tavimor::test {

OnlineTest::OnlineTest() {
    Session().ipStr = server.Address().host;
    Session().port = std::to_string(server.Address().port);
    Session().uoid = kUoid;
    Session().key = kKey;
}

std::vector<std::string> OnlineTest::TakeGameEvents() {
    std::vector<std::string> events = TakeEvents();
    // Removes every occurrence, as several exchanges may lie between two calls.
    std::erase(events, "GED_CONNECT_SUCCEED(Connect)");
    return events;
}

}  // namespace tavimor::test
