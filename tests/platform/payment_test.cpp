#include "platform/payment.h"

#include "base/deployment.h"
#include "net/network_manager.h"
#include "platform/feed.h"
#include "platform/java_reports.h"
#include "platform/orders.h"
#include "player/user_data.h"
#include "protocol/payment.h"
#include "server/game_server.h"
#include "server/web_server.h"
#include "support/engine/java_recorder.h"
#include "support/engine/transfers.h"
#include "support/game/online_test.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class Payments : public OnlineTest {
protected:
    // The pay address carries the MAC, so the recorder needs a result for it before a test builds
    // one.
    Payments() { java.results["getMacAddress"] = std::string("a:b"); }

    static void UseMainChannel() {
        SetPlatformInfo(R"({"MainChannelId":"200300000","SubChannelId":"","ApkType":"1"})");
    }

    // Answers a question about an order. In these tests 3 keeps it open, 0 fails it and 1 settles
    // it, and the 77 diamonds then become the player's balance.
    void Report(int result, const std::string& order) {
        auto answer = WithResult<PktSC_AckPaymentResult>(result);
        answer.orderSerial = order;
        answer.diamonds = 77;
        server.Answer(answer);
    }
    // Lets the game run on until the next question is due and returns the serial it asks about.
    std::string NextOrderAskedAbout() {
        RunFrames(2, 2);
        return server.Expect<PktCS_ReqPaymentResult>().orderSerial;
    }

    JavaRecorder java;
    OrderManager& orders = *OrderManager::GetInstance();
};

TEST_F(Payments, TheSignCoversTheRawValues) {
    Deployment::Shared().payUrl = "http://pay";
    Deployment::Shared().paySignKey = "key";
    UseMainChannel();
    GetUserInfo().userId = 5'000'000'000;
    RunChunk("Global:SaveEverLoginedServerID(7)");
    // The values hold a space, an ampersand and a colon, which must be escaped in the address. The
    // sign is compared as fixed text, so a change to the key or to how the values are put together
    // fails here. The end after r= is left open.
    EXPECT_THAT(GetPayUrl("p 1", "o&1"),
                StartsWith("http://pay?userid=5000000000&itemid=p%201&billno=o%261&gameid=51&gameserverid=7"
                           "&channalid=200300000&mac=a%3Ab&sign=1c68d3780c12a1d6ef4f956c663cc5ec&r="));
}

TEST_F(Payments, StoreFunctionsNameTheirClassAndPlaceholdersTakeAnything) {
    // Parameters are counted with self as the first, so a missing argument after a colon is number
    // 2. The placeholders are joined with "or", which moves on only past nil or false, so the
    // final "false" also shows that none of them returned anything else.
    ExpectCalls({
        {"Global_platform.ChargeDiamondsOn(0)",
         "ToLua Error 'CGlobalScriptFuntion::ChargeDiamondsOn' Param 1 is not Global_platform."},
        {"Global_platform:ChargeDiamondsOn()",
         "ToLua Error 'CGlobalScriptFuntion::ChargeDiamondsOn' Param 2 is not Number."},
        {"Global_platform:SendGameInfoToSDK('a')",
         "ToLua Error 'CGlobalScriptFuntion::SendGameInfoToSDK' Param 3 is not String."},
        {"Global_platform:StopCheckConsumption()",
         "ToLua Error 'CGlobalScriptFuntion::StopCheckConsumption' Param 2 is not Bool."},
        {"Global_platform.HasPurchasedItemByIndex('x', {}) or Global_platform.ShowSendMailDlg(nil) or "
         "Global_platform.SetExchangeRateListUrl(1) or Global_platform:HasLeakOrders()",
         "false"},
        {"Global_platform:GetTableData_Store(5, 'name')", "0 0.00"},
    });
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Payments, OpenOrdersAreAskedAboutOneAtATime) {
    RunChunk("Global_platform:CheckOrderList() Global_platform:CheckOrderList()");
    // The flag tells a first request for the list from a repeated one.
    EXPECT_EQ(server.Expect<PktCS_ReqOrderform>().repeatFlag, 0);
    EXPECT_EQ(server.Expect<PktCS_ReqOrderform>().repeatFlag, 1);
    PktSC_ACKOrderform list;
    // Without hasOrders the serials must not be read, so "ignored" is never asked about.
    list.orderSerials = "ignored";
    server.Answer(list);
    list.hasOrders = 1;
    // The empty part and the second "a" are dropped, which leaves the orders a and b.
    list.orderSerials = "a||b|a";
    server.Answer(list);
    RunFrames(1, 0);

    EXPECT_EQ(NextOrderAskedAbout(), "a");
    // Result 3 leaves the order at the front, so the next question is about "a" again, and b has
    // to wait for the failure below.
    Report(3, "a");
    EXPECT_EQ(NextOrderAskedAbout(), "a");
    Report(0, "a");
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CHARGE_CHECKING", "GED_CHARGE_CHECKING", "GED_CHARGE_FAILED"));
    EXPECT_EQ(NextOrderAskedAbout(), "b");
    // Drops the events of the question just asked, so the list below holds only what the success
    // brings.
    TakeEvents();
    Report(1, "b");
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CHARGE_SUCCEDED", "GED_USER_DATA_CHANGED_USER_INFO"));
    // A settled order is passed on to Java as JSON that ends in a line break.
    EXPECT_THAT(java.TakeCalls(), ElementsAre("CallJavaIHaveGot({\"OrDer\":\"b\"}\n)"));
    EXPECT_EQ(Call("Global_platform:HasLeakOrders(), Global:GetGoldsAndDiamonds()"), "false 0 77");
}

TEST_F(Payments, AnOrderIsGivenUpAfterTwentyOneQuestions) {
    // A serial of 7000 characters is cut to 6000 in the question.
    orders.RequestUnCheckOrderResult(std::string(7000, 'x'));
    orders.RequestUnCheckOrderResult("next");
    RunFrames(1, 0);
    for (int question = 0; question < 21; ++question) ASSERT_EQ(NextOrderAskedAbout(), std::string(6000, 'x'));
    TakeEvents();
    // After 21 questions without an answer the order fails in place of a 22nd, and the one behind
    // it moves up.
    RunFrames(2, 2);
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_CHARGE_FAILED"));
    EXPECT_EQ(NextOrderAskedAbout(), "next");
}

TEST_F(Payments, ScreensThatStopWaitingLeaveTheOrdersAskedAbout) {
    orders.RequestUnCheckOrderResult("a");
    RunFrames(1, 0);
    // This ends only the screen's waiting: the order stays in the queue and still counts as open.
    RunChunk("Global_platform:StopCheckConsumption(true)");
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CHARGE_INVALID"));
    EXPECT_EQ(NextOrderAskedAbout(), "a");
    EXPECT_EQ(Call("Global_platform:HasLeakOrders()"), "true");
}

TEST_F(Payments, APurchaseIsSettledByTheStandInServers) {
    const LogCapture log;
    server::GameServer game(0);
    // The web server is built with the game server's port, so the game server has to exist first.
    const server::WebServer web(0, game.Port());
    Deployment::Shared() = web.ClientSettings();
    UseMainChannel();
    // Runs a script, finishes its transfers and then keeps both sides going until the game no
    // longer waits for an answer. The game server works only when Serve is called, so the
    // condition itself has to call it.
    const auto play = [&](const std::string& script) {
        RunChunk(script);
        FinishTransfers();
        server.RunUntil([&] {
            game.Serve(0);
            return !CNetworkManager::SharedManager()->IsConnectState();
        });
        return TakeGameEvents();
    };
    // Lets enough time pass for the next question about an order and returns the events that its
    // answer brings.
    const auto poll = [&] {
        RunFrames(1, 0);
        RunFrames(1, 4);
        return play("");
    };
    // Opens an address as the payment page would, without looking at the answer.
    const auto open = [](const std::string& url) { AddRequestByUrl(url, [](const CCurlRequest&) {}); };

    play("Global:RequestPlatformServerInfo(true)");
    play(R"(
        local id, _, ip, port = Global:GetGameServerInfoByIndex(0)
        Global:SaveEverLoginedServerID(id) Global:SetLoginInfo(ip, port, "") Global:SetQuickLoginMode(false)
        Global:RequestAccountData("ann", "pass word", Global:GetGameUrlByKey("GetAccount"))
        Global_platform:RequestExchangeRateList())");
    // Each step needs the answer to the one before, so the calls are played one by one and not in
    // a single chunk.
    play("Global:RequestUserAccount()");
    play("Global:SendRegistData()");
    ASSERT_THAT(play("Global:SendLoginData()"), Contains("GED_LOGIN_SCCEED(EnterGame)"));
    const int32_t diamondsBefore = GetUserInfo().diamonds;

    java.TakeCalls();
    // Index 9 has no product, so only the first charge may reach Java.
    play(
        "Global_platform:GetTableData_Store(0, 'Purse') Global_platform:ChargeDiamondsOn(0)"
        "Global_platform:ChargeDiamondsOn(9)");
    EXPECT_THAT(java.TakeCalls(), ElementsAre(R"(chargeDiamondsOn({"ProductId":"diamonds.60","ProductName":"Purse",)"
                                              R"("ProductNum":60,"ProductPrice":6.0})"
                                              "\n)"));

    std::string url = GetPayUrl("diamonds.60", "bill 1");
    // The product is changed after the address was signed, so the sign no longer fits and the bill
    // stays open. 11 is the length of "diamonds.60".
    open(std::string(url).replace(url.find("diamonds.60"), 11, "diamonds.1200"));
    orders.RequestUnCheckOrderResult("bill 1");
    play("");
    EXPECT_THAT(poll(), ElementsAre("GED_CHARGE_CHECKING"));
    // The unchanged address pays the same bill, and the next question settles it.
    open(url);
    play("");
    EXPECT_THAT(poll(), Contains("GED_CHARGE_SUCCEDED"));
    EXPECT_EQ(GetUserInfo().diamonds, diamondsBefore + 60);

    // An order that was paid while the game was not looking turns up at the next login.
    open(GetPayUrl("diamonds.330", "bill 2"));
    play("");
    // Nobody has queued bill 2 in the game, so it can only come from the list of open orders that
    // follows a login.
    play("Global:SendLoginData()");
    EXPECT_THAT(poll(), Contains("GED_CHARGE_SUCCEDED"));
    // 60 from the first bill and 330 from the second make 390.
    EXPECT_EQ(GetUserInfo().diamonds, diamondsBefore + 390);
    // With both bills settled nothing is asked any more.
    EXPECT_THAT(poll(), IsEmpty());
    // The log has been captured since the start of the test, so this covers the login, the
    // addresses and the orders.
    for (const std::string& secret : {std::string("bill"), std::string("pass"), web.ClientSettings().paySignKey})
        EXPECT_THAT(log.Text(), Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace tavimor::test
