#pragma once

#include "support/game/game_test.h"
#include "support/game/peer.h"

namespace tavimor::test {

// The game with a session and a server on a real loopback socket:
//
//     RunChunk("Global:RequestBuyStamina()");
//     EXPECT_EQ(server.Expect<PktCS_ReqBuyPhyStr>().uoid, kUoid);
//     server.Answer(WithResult<PktSC_AckBuyPhyStr>(0));
//     EXPECT_THAT(TakeGameEvents(), ElementsAre(...));
class OnlineTest : public GameTest {
public:
    static constexpr uint32_t kUoid = 0x11223344;
    static constexpr uint32_t kKey = 0x55667788;

    OnlineTest();

    // TakeEvents without the one that ends every exchange, GED_CONNECT_SUCCEED(Connect).
    std::vector<std::string> TakeGameEvents();

    Peer server{[this] { RunFrames(1, 0); }};
};

}  // namespace tavimor::test
