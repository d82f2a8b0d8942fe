#include "player/login.h"

#include "core/channel_settings.h"
#include "core/platform_login.h"
#include "player/account_manager.h"
#include "player/account_services.h"
#include "player/push_token.h"
#include "player/session.h"
#include "protocol/account.h"
#include "protocol/notices.h"
#include "support/engine/java_recorder.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LoginRequests : public OnlineTest {
protected:
    LoginRequests() {
        java.results["getMacAddress"] = std::string("123456789012345");
        PlatformLogin().userId = "77";
        PlatformLogin().nickName = "nick";
        service.SetAccountID(5'000'000'000);
        service.SetAccountName("name");
        service.SetAuthTicket("ticket");
        RunChunk(R"(Global:SetUserAccountInfo("uuid", "00010203-0405-0607-0809-0a0b0c0d0e0f"))");
    }

    static void UseChannel(int32_t channel) {
        Channel().TARGET_ACCOUNT_PLATFORM = Channel().TARGET_BUSINESS_PLATFORM = channel;
    }

    JavaRecorder java;
    ZVAccountManager& service = *ZVAccountManager::shared();
};

struct LoginCase {
    int32_t channel;
    bool quick;
    int lookupType;
    int registerType;
    int loginType;
    int64_t lookupId;
    int64_t registerId;
    const char* name;  // Null for the default account.
};

class LoginTypes : public LoginRequests, public testing::WithParamInterface<LoginCase> {};

INSTANTIATE_TEST_SUITE_P(Channels, LoginTypes,
                         testing::Values(LoginCase{200300000, true, 0, 0, 0, 123456789012345, 0, nullptr},
                                         LoginCase{200300000, false, 1, 1, 1, 5000000000, 5000000000, "name"},
                                         LoginCase{200301900, false, 2, 2, 0, 5000000000, 5000000000, "name"},
                                         LoginCase{6, false, 2, 3, 0, 77, 77, "nick"},
                                         LoginCase{12345, true, 3, 3, 0, 77, 77, "nick"}));

TEST_P(LoginTypes, FollowTheChannelAndTheMode) {
    const LoginCase& expected = GetParam();
    UseChannel(expected.channel);
    service.SetQuickLoginMode(expected.quick);
    const std::string device = Call(R"(Global:GetUserAccountInfo("macAddr"))");
    RunChunk("Global:RequestUserAccount() Global:SendRegistData() Global:SendLoginData()");

    const auto lookup = server.Expect<PktCS_ReqGetAccount>();
    EXPECT_EQ(lookup.loginType, expected.lookupType);
    EXPECT_EQ(lookup.accountId, expected.lookupId);
    EXPECT_EQ(lookup.accountName, expected.name ? expected.name : device);

    const auto registration = server.Expect<PktCS_ReqRegister>();
    const bool withService = expected.registerType == 1 || expected.registerType == 2;
    EXPECT_EQ(registration.loginType, expected.registerType);
    EXPECT_EQ(registration.accountId, expected.registerId);
    EXPECT_EQ(registration.macaddr, withService ? "5000000000" : device);
    EXPECT_EQ(registration.accountName + registration.authTicket, withService ? "nameticket" : "");

    const auto login = server.Expect<PktCS_ReqLogin>();
    EXPECT_EQ(login.loginType, expected.loginType);
    EXPECT_EQ(login.key, kNoId);
    EXPECT_EQ(login.authTicket, expected.loginType == 1 ? "ticket" : "");
}

TEST_F(LoginRequests, ARepeatedLoginSendsItsKeyAndCutsLongTexts) {
    UseChannel(200300000);
    service.SetQuickLoginMode(false);
    Channel().TARGET_BUSINESS_SUB_PLATFORM = "abcdefghijkl";
    PlatformLogin().session = "s";
    server.Answer(PktSC_AckGMCommand());
    EXPECT_EQ(server.ExpectBody(241), Hex("000102030405060708090a0b0c0d0e0f 07 2a2a2a2a2a2a00 01000000 73"
                                          "09000000 616263646566676869 02 88776655"
                                          "0d 31323334353637383930313233 e055f00b"));
}

TEST_F(LoginRequests, OnlyALoginIsSentWithoutAnAccount) {
    UseChannel(200300000);
    RunChunk(R"(
        Global:SetUserAccountInfo("uuid", "not a uuid")
        Global:SendRegistData() Global:SendLoginData()
        Global:InitAccountInfo() Global:SetQuickLoginMode(false) Global:ClearAccountData()
        Global:RequestUserAccount() Global:SendRegistData() Global:SendLoginData() Global:UpdateAccountData())");
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(PktCS_ReqLogin::kId));
    EXPECT_EQ(Call("Global:GetAccountData()"), "");
}

TEST_F(LoginRequests, ANewDefaultAccountIsAskedAboutAtOnce) {
    const std::string before = Call(R"(Global:GetUserAccountInfo("macAddr"))");
    RunChunk("Global:ReRequestAccount()");
    const auto lookup = server.Expect<PktCS_ReqGetAccount>();
    EXPECT_EQ(lookup.accountId, 0);
    EXPECT_NE(lookup.accountName, before);
    EXPECT_EQ(lookup.accountName, Call(R"(Global:GetUserAccountInfo("macAddr"))"));
}

TEST_F(LoginRequests, ServiceTextsAreCutToTheirFields) {
    service.SetAccountName(std::string(40, 'n'));
    RunChunk(R"(
        Global:SendGM("newcomer") Global:SendGM("newcomer" .. string.rep("!", 60))
        Global:RequestActiveCDKEY("") Global:RequestActiveCDKEY(string.rep("c", 40))
        Global:ReqBindPlatAccount(2))");
    RequestMACAddr("00:11:22:33:44:55");
    RequestChangeUserName();
    ZVPushEventManager::shared()->setDeviceToken(std::string(70, 't'));
    ReqUpdateAPNSDeviceToken();
    ZVPushEventManager::shared()->saveProviderDeviceToken(nullptr);
    ReqUpdateAPNSDeviceToken();
    ZVPushEventManager::shared()->saveProviderDeviceToken("provider");
    ReqUpdateAPNSDeviceToken();

    EXPECT_EQ(Session().newcomerSchedule, 1);
    EXPECT_EQ(server.Expect<PktCS_ReqGMCommand>().command, "newcomer" + std::string(43, '!'));
    EXPECT_EQ(server.Expect<PktCS_ReqActiveCodeAward>().szcode.size(), 32u);
    const auto binding = server.Expect<PktCS_ReqBindPlatAccount>();
    EXPECT_EQ(binding.bindFlag, 0);
    EXPECT_EQ(binding.accountName.size(), 35u);
    EXPECT_EQ(server.Expect<PktCS_ReqSynMacaddr>().macaddr, "00:11:22:33:");
    EXPECT_EQ(server.Expect<PktCS_ReqUpdateFbName>().name.size(), 10u);
    EXPECT_EQ(server.Expect<PktCS_ReqUpdateApn>().deviceToken.size(), 64u);
    EXPECT_EQ(server.Expect<PktCS_ReqUpdateApn>().deviceToken, "provider");
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
}

TEST_F(LoginRequests, OnlyFalseOrNilKeepsTheStoredKey) {
    UseChannel(200300000);
    service.SetQuickLoginMode(false);
    for (const auto& [call, fresh] : {std::pair{"Global:SendLoginData(false)", false},
                                      {"Global:SendLoginData(nil)", false},
                                      {"Global:SendLoginData(1)", true},
                                      {"Global:SendLoginData()", true}}) {
        Session().key = 77;
        RunChunk(call);
        const auto login = server.Expect<PktCS_ReqLogin>();
        EXPECT_EQ(login.key, fresh ? kNoId : 77) << call;
        EXPECT_EQ(Session().key, login.key) << call;
    }
}

TEST_F(LoginRequests, TheLoginTimerFiresOnceFromItsLastArming) {
    RunChunk("GameState:StateChangeToLogin() Global:RequestLoginScheduling(2.5)");
    EXPECT_EQ(Session().key, kNoId);
    RunFrames(1, 2);
    RunChunk("Global:RequestLoginScheduling(1)");
    TakeEvents();
    RunFrames(1, 0.75f);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    RunFrames(10, 0.25f);
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_LOGIN_SCHEDULING"));
    RunChunk("Global:RequestLoginScheduling(1) Global:StopLoginScheduling()");
    RunFrames(1, 2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace tavimor::test
