/*
 * Goes from the running state back to login and checks that both changes are announced in order
 * and that the session key is cleared.
 */
#include "player/session.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

using GameStates = OnlineTest;

TEST_F(GameStates, ReturningToLoginForgetsTheSession) {
    RunChunk("GameState:StateChangeToRun() GameState:StateChangeToLogin()");
    EXPECT_THAT(TakeEvents(), testing::ElementsAre("GED_GAME_STATE_RUN(Enter)", "GED_GAME_STATE_LOGIN(Enter)"));
    EXPECT_EQ(Call("GameState:GetGameState()"), "1");
    EXPECT_EQ(Session().key, kNoId);
}

}  // namespace
}  // namespace tavimor::test
