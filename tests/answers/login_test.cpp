/*
 * Feeds login, account and notice answers to the client and checks the events, session values and
 * requests that follow. Most tests send one answer at a time, partly as raw bytes so that the wire
 * layout is checked too. The last one runs the whole path against a game server in the same
 * process, where each step builds on what the steps before it left on both sides.
 */
#include "protocol/login.h"

#include "core/channel_settings.h"
#include "net/network_manager.h"
#include "player/login_values.h"
#include "player/play_clock.h"
#include "player/session.h"
#include "protocol/account.h"
#include "protocol/notices.h"
#include "protocol/user_data.h"
#include "server/game_server.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

using LoginAnswers = OnlineTest;

// Maps result codes to events row by row. Results in a single byte are signed, so ff is -1 and fe
// is -2, while message 3 has a 32-bit result, where 15000000 is 21. An empty list is a check as
// well: that result must stay silent.
TEST_F(LoginAnswers, ResultsBecomeEvents) {
    struct Case {
        int id;
        const char* body;
        std::vector<std::string> events;
    };
    const std::string closed = "GED_CONNECT_CLOSE";
    // Closing is not tied to failure as such: for message 3, result 22 shows its event and leaves
    // the connection alone, while 10, 14 and 21 close it. For message 154 the 7 in the body
    // reaches the event only with result 9; result 4 passes -1 instead.
    const Case cases[] = {
        {1, "00070102 00", {}},
        {1, "00070102 ff", {"GED_SHOW_PROMPT(ClientVerError)", closed}},
        {3, "01000000", {"GED_NEWHAND_RESET", "GED_NEED_LOGIN", closed}},
        {3, "02000000", {"GED_NEED_REGISTER", closed}},
        {3, "05000000", {}},
        {3, "0a000000", {"GED_SHOW_CARDFULL", closed}},
        {3, "0e000000", {"GED_SHOW_BUYPHYSICAL", closed}},
        {3, "15000000", {"GED_NEECOMER_OVER", "GED_SHOW_PROMPT(DiamondsNotEnough)", closed}},
        {3, "16000000", {"GED_SHOW_CARDFULL"}},
        {154, "00 00000000", {"GED_ZV_ACCOUNT_BIND_SCCEED"}},
        {154, "01 00000000", {}},
        {154, "04 07000000", {"GED_ZV_ACCOUNT_BIND_BREAK_OFF(different, -1)"}},
        {154, "09 07000000", {"GED_ZV_ACCOUNT_BIND_BREAK_OFF(error, 7)"}},
        {226, "00", {"GED_ACTIVE_CDKEY_SUCCESS"}},
        {226, "fe", {"GED_ACTIVE_CDKEY_FAILED(BeUsed)"}},
        {226, "fb", {"GED_ACTIVE_CDKEY_FAILED(failed)"}},
        {226, "f6", {}},
        {238, "ff", {"GED_USER_ACCOUNT_STATE(GetAccount_Error)"}},
        {238, "02", {"GED_GET_ACCOUNT_DELAY"}},
        {240, "02 00000000 00000000 00000000", {"GED_REGISTER_SUCCEED"}},
        {240, "06 00000000 00000000 00000000", {"GED_REGISTER_FAILED(registerfull)"}},
        {240, "fd 00000000 00000000 00000000", {"GED_REGISTER_FAILED(Err)"}},
        {242, "03", {}},
    };
    for (const Case& row : cases) {
        // Taking the events empties the list, so each row is compared with its own answer only.
        server.AnswerBody(row.id, Hex(row.body));
        EXPECT_EQ(TakeGameEvents(), row.events) << row.id << ": " << row.body;
    }
}

TEST_F(LoginAnswers, TheSessionFollowsTheServer) {
    // A lambda, because the pair has to be read anew after each answer.
    const auto session = [] { return std::pair(Session().key, Session().uoid); };
    server.AnswerBody(240, Hex("01 0a000000 0b000000 00000000"));
    EXPECT_EQ(session(), std::pair(10u, 11u));
    // This answer replaces the key alone: 11 stays while the key goes from 10 to 12.
    server.AnswerBody(242, Hex("07 0c000000"));
    EXPECT_EQ(session(), std::pair(12u, 11u));
    // The body still holds 10 and 11, but result 4 must clear both values and not store them.
    server.AnswerBody(240, Hex("04 0a000000 0b000000 00000000"));
    EXPECT_EQ(session(), std::pair(kNoId, kNoId));
    // The sixteen bytes are written in the order they arrive, grouped 4-2-2-2-6, without swapping
    // any of them.
    server.AnswerBody(238, Hex("01 000102030405060708090a0b0c0d0eff"));
    EXPECT_EQ(Session().uuid, "00010203-0405-0607-0809-0a0b0c0d0eff");
}

TEST_F(LoginAnswers, ARefusalCarriesItsLocalDate) {
    // POSIX counts the offset westwards, so EAST-8 lies eight hours ahead of UTC. tzset makes the
    // C library read the variable again.
    setenv("TZ", "EAST-8", 1);
    tzset();
    auto refusal = WithResult<PktSC_AckLogin>(6);
    // Only the low 32 bits of the id reach the event, which is why it shows 5.
    refusal.refuseId = 0x1'0000'0005;
    refusal.refuseType = 2;
    refusal.refuseText = "banned";
    // This is 16:05 UTC on 28 February 2021 and so 00:05 on 1 March in the zone set above: day and
    // month both change. Month and day are written without leading zeros, the time with them.
    refusal.refuseTime = 1'614'528'300;
    server.Answer(refusal);
    // All bits set means there is no date to show, and the event has -1 in its place.
    refusal.refuseTime = 0xFFFFFFFF;
    server.Answer(refusal);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_ACCOUNTERROE(5, 2, 2021-3-1 00:05, banned)",
                                              "GED_SHOW_ACCOUNTERROE(5, 2, -1, banned)"));
}

TEST_F(LoginAnswers, APendingBattleIsEnteredAtOnceAndInsteadOfTheGame) {
    auto login = WithResult<PktSC_AckLogin>(0);
    login.key = 1;
    login.uoid = 2;
    login.raffleNeedDiamonds = 280;
    login.enterCombat = true;
    server.Answer(login);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_LOGIN_SCCEED(EnterCombat)"));
    // Here the uoid goes first and the key second, the reverse of the order in which they are
    // assigned above.
    EXPECT_EQ(server.ExpectBody(149), Hex("02000000 01000000"));
    EXPECT_EQ(Player<LoginValues>().raffleNeedDiamonds, 280);
    // User data would otherwise lead into the game; after a login into a battle it must not.
    server.Answer(WithResult<PktSC_AckUserData>(0));
    EXPECT_THAT(TakeGameEvents(), Not(Contains("GED_LOGIN_SCCEED(EnterGame)")));
}

TEST_F(LoginAnswers, TheServersTimeDecidesTheFirstLoginOfTheDay) {
    PktSC_AckServerTime time;
    time.serverTime = Player<LoginValues>().loginTime = kStartTime - 12'345;
    // The same time is sent twice. The first answer counts as the day's first login and the second
    // does not, so the client has to remember the day between them.
    server.Answer(time);
    EXPECT_EQ(Session().GetSyncTime(), kStartTime - 12'345);
    EXPECT_EQ(Player<PlayClock>().isTodayFirstLogin, 1);
    server.Answer(time);
    EXPECT_EQ(Player<PlayClock>().isTodayFirstLogin, 0);
}

TEST_F(LoginAnswers, ANoticeIsShownInUtf8) {
    // The strings arrive in GBK: the length 2 with b9ab is 公, and the length 4 covers b8e6 for 告,
    // the exclamation mark and a closing zero byte.
    server.AnswerBody(2, Hex("02 b9ab 00 0400 b8e62100"));
    EXPECT_THAT(TakeBoxes(), ElementsAre("公: 告!"));
}

TEST_F(LoginAnswers, FromANewDeviceIntoTheGameOnTheStandInServer) {
    Channel().TARGET_ACCOUNT_PLATFORM = kMainChannel;
    server::GameServer standIn(0);
    // Runs one script, then serves and pumps until the client has disconnected, so a step returns
    // only when its whole exchange is over and all its events are in.
    const auto play = [&](const std::string& script) {
        RunChunk(script);
        server.RunUntil([&] {
            standIn.Serve(0);
            return !CNetworkManager::SharedManager()->IsConnectState();
        });
        return TakeGameEvents();
    };
    play("GameState:StateChangeToLogin() Global:SetLoginInfo('localhost', " + std::to_string(standIn.Port()) + ", '')");

    // Before registration all three requests have to be turned down, each in its own way. Their
    // order relative to the registration below therefore matters.
    EXPECT_THAT(play("Global:RequestUserInfo()"), Contains("GED_NEED_LOGIN"));
    EXPECT_THAT(play("Global:ReRequestAccount()"), ElementsAre("GED_USER_ACCOUNT_STATE(GetAccount_NoExist)"));
    EXPECT_THAT(play("Global:SendLoginData()"), ElementsAre(testing::StartsWith("GED_SHOW_ACCOUNTERROE")));
    EXPECT_THAT(play("Global:SetUserAccountInfo('userName', 'Ann') Global:SendRegistData()"),
                ElementsAre("GED_REGISTER_SUCCEED"));
    EXPECT_THAT(play("Global:InitAccountInfo() Global:RequestUserAccount()"),
                ElementsAre("GED_USER_ACCOUNT_STATE(GetAccount_Success)"));

    std::vector<std::string> events = play("Global:SendLoginData()");
    // Login also raises events that don't matter here; what is left shows the order of entering
    // the game.
    std::erase_if(events, [](const std::string& event) { return !event.ends_with("(EnterGame)"); });
    EXPECT_THAT(events, ElementsAre("GED_CONNECT_SHOW(EnterGame)", "GED_LOGIN_SCCEED(EnterGame)",
                                    "GED_CONNECT_SUCCEED(EnterGame)"));
    ExpectCalls({{"(Global:GetUserBaseInfo())", "Ann"}, {"Global:GetUserBuyStaminaInfo()", "3 50"}});
    // A second request for user data only refreshes it and must not enter the game again.
    EXPECT_THAT(play("Global:RequestUserInfo()"), Not(Contains("GED_LOGIN_SCCEED(EnterGame)")));
}

}  // namespace
}  // namespace tavimor::test
