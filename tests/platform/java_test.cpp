/*
 * Checks both directions between the game and its Java side, with a recorder in the place of Java.
 * Calls from Lua or C++ are recorded with their arguments and signatures, and a test can set a
 * method's result or make the method missing. In the other direction, JSON texts and login results
 * are handed to the game as Java would do it, and the tests look at the channel, the account and
 * the game state that follow. The captured log shows that faults are reported and session values
 * are not.
 */
#include "base/deployment.h"
#include "core/channel_settings.h"
#include "core/java_calls.h"
#include "core/platform_login.h"
#include "platform/java_reports.h"
#include "player/user_data.h"
#include "protocol/raffle.h"
#include "support/engine/java_recorder.h"
#include "support/game/online_test.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class JavaSide : public OnlineTest {
protected:
    JavaRecorder java;
    LogCapture log;
};

TEST_F(JavaSide, AMissingMethodGivesAnEmptyResult) {
    // Any number other than 0 counts as true, not just 1.
    java.results["isFacebookLogined"] = -1;
    EXPECT_TRUE(isFacebookLoginedJNI());
    // Methods are looked up by name, so the odd spelling has to match the one the game asks for.
    java.missing = {"isFacebookLogined", "getPacageInfo"};
    EXPECT_FALSE(isFacebookLoginedJNI());
    EXPECT_EQ(getProductBundleIdentifierJNI(), "");
    EXPECT_THAT(log.Text(), HasSubstr("jni error! cannot find isFacebookLogined method"));
}

TEST_F(JavaSide, ScriptCallsArriveInJavasOrder) {
    // Larger than 32 bits, so the role record below would show a cut id.
    GetUserInfo().userId = 5'000'000'000;
    // Position and size change places: x 10, y 20, width 300, height 400 arrive as 300, 400, 10,
    // 20. Text goes out as UTF-8, and 9.9 is cut to 9. The second argument of recordAwardTime
    // matters too, as (1, 1) gives 7. The last case calls twice and expects one record, because
    // the first combat is reported once.
    const std::pair<const char*, std::string> cases[] = {
        {"Global:ShowWebView(10, 20, 300, 400, 'u')", "showWebPage(300, 400, 10, 20, u)"},
        {"Global:ShowSendMailTextView(1, 2, 3, 4, 't', 5, 6, 7, 8, 9.9)", "showTextView(3, 4, 1, 2, 6, t, 5, 7, 8, 9)"},
        {"Global.LBSBringMapToTop()", "showMapView(0, 0, 0, 0)"},
        {"Global:FacebookShare('\xB9\xAB', 'b', 'c', 'd', 'e')", "facebookShare(公, b, c, d, e)"},
        {"Global:recordAwardTime(0, 0)", "recordAwardTime(0)"},
        {"Global:recordAwardTime(1, 1)", "recordAwardTime(7)"},
        {"Global:recordAwardTime(4, 9)", "recordAwardTime(4)"},
        {"Global:RecordSignIn(3)", "RecordContinuousLoginSignIn(3)"},
        {"Global:RecordShopBuyHero(3)", "TalkingDataRecord(招贤, 猛将单抽:1)"},
        {"Global:RecordUseLock(9)", "TalkingDataRecord(使用锁链, 黄金锁链:1)"},
        {"Global:RecordBuy(18)", "TalkingDataRecord(购买, 群雄小礼:1)"},
        {"Global.RecordReSignIn7()", "TalkingDataRecord(7天签到, 补签次数:1)"},
        {"Global.RecordCreateRole()", "TalkingDataRecord(创建完角色进入游戏, 5000000000:1)"},
        {"Global:RecordFirstCombat() Global:RecordFirstCombat()", "RecordFirstCombat()"},
    };
    for (const auto& [script, call] : cases) {
        RunChunk(script);
        // Exactly one call may arrive for each script, and taking it leaves the recorder empty for
        // the next.
        EXPECT_THAT(java.TakeCalls(), ElementsAre(call));
    }
    // These numbers and names have no record of their own, so Java must not be called at all.
    RunChunk(R"(
        Global:recordAwardTime(1, 2) Global:RecordShopBuyHero(4) Global:RecordUseLock(0) Global:RecordBuy(19)
        Global:RecordShopBuyBag(-1) Global:RecordFirstFinishDuplicate(7) Global.RecordChip("anything"))");
    EXPECT_THAT(java.TakeCalls(), ElementsAre());
}

TEST_F(JavaSide, EveryAnalyticsRecordReachesItsOwnMethod) {
    constexpr int32_t kValue = 7;
// The included list expands to one call for each record, with the name pasted in front of Jni.
// Both macros have to be defined before the include and are removed after it.
#define RECORD(method) method##Jni();
#define RECORD_NUMBER(method) method##Jni(kValue);
#include "core/analytics_list.inc"
#undef RECORD
#undef RECORD_NUMBER
    // These two take other arguments than the rest, so they are called by hand.
    RecordUserLoginJni("a", 3);
    RecordTalkingDataRecordJni("e", "l");

    const std::vector<std::string> plain = {
        "recordGameStart",          "recordEnhanceTime",           "recordHeroLevelUpTime",
        "recordHeroEvolutionTime",  "recordStorageTime",           "recordInviteCodeTime",
        "recordGameRegister",       "recordFbNodeStorm",           "recordResetPoint",
        "recordChipProtect",        "recordOpenStrategy",          "recordBindFacebook",
        "RecordRechargeClick",      "RecordSelectServers",         "RecordEnterRegisterCartoon",
        "RecordFirstFightContinue", "RecordFirstLuckDraw",         "RecordTalentsWantedAwardValiant",
        "RecordBuyBigFoodBag",      "RecordBuyMediumFoodBagTimes", "RecordBuyItemBag",
        "RecordTheCornucopia",      "RecordGameEvaluate",          "RecordContinuousLoginSupplement",
        "RecordGoodLuckAward",      "RecordDrillGround",           "RecordEquipRefine",
        "RecordEquipInlay",         "RecordArenicExchange",        "RecordGemCompose",
        "RecordFirstCombat",        "RecordBuyBigFoodBagTimes"};
    const std::vector<std::string> withNumber = {"recordFBResult",
                                                 "recordPlunderTimes",
                                                 "recordRobTimes",
                                                 "recordAwardTime",
                                                 "recordEnterTeamTime",
                                                 "recordShopBuyBag",
                                                 "RecordFirstFinishDuplicate",
                                                 "RecordContinuousLoginSignIn",
                                                 "RecordCardExchange",
                                                 "RecordWonderfulReward",
                                                 "RecordArenaData",
                                                 "RecordBox",
                                                 "RecordBuy",
                                                 "RecordSoulShopData",
                                                 "RecordShopBuyHero"};
    // In JNI notation ()V takes nothing, (I)V takes an int, and all return nothing.
    std::map<std::string, std::string> expected = {{"RecordUserLogin", "(Ljava/lang/String;I)V"},
                                                   {"TalkingDataRecord", "(Ljava/lang/String;Ljava/lang/String;)V"}};
    for (const std::string& method : plain) expected[method] = "()V";
    for (const std::string& method : withNumber) expected[method] = "(I)V";
    // Equal maps work both ways: a record added to the list needs an entry above, and an entry
    // above needs its record.
    EXPECT_EQ(java.signatures, expected);
    const std::vector<std::string> calls = java.TakeCalls();
    // The signatures are kept by name, so two records that reach the same method would show only
    // in this count: 32 plain ones, 15 with a number and the 2 called by hand make 49 calls.
    EXPECT_EQ(calls.size(), expected.size());
    EXPECT_THAT(calls, testing::Contains("RecordShopBuyHero(7)"));
    EXPECT_THAT(calls, testing::Contains("RecordUserLogin(a, 3)"));
}

TEST_F(JavaSide, NoticesToTheChannelReachTheirMethods) {
    // The Java method has another name than the function that calls it.
    sendDataToPlatformJNI("role=3");
    createRoleJNI();
    enterGameJNI();
    facebookBindJNI();
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre("sendDefaultDataToSdk(role=3)", "createRole()", "enterGame()", "facebookBind()"));
    EXPECT_EQ(java.signatures["sendDefaultDataToSdk"], "(Ljava/lang/String;)V");
    EXPECT_EQ(java.signatures["facebookBind"], "()V");
}

TEST_F(JavaSide, ResultsComeBackAndAMissingMethodIsHarmless) {
    java.results["getTextViewText"] = std::string("公告");
    java.results["isVersionMatched"] = 70'000;
    // The text reaches Lua in GBK, where it has 4 bytes, but the number after it is the UTF-8
    // length: two characters of three bytes each make 6.
    EXPECT_EQ(Call("Global_platform:Is_VersionMatched(), Global:GetTextViewText()"), "true \xB9\xAB\xB8\xE6 6");
    java.missing = {"getTextViewText", "gotoGrade"};
    EXPECT_EQ(Call("Global:GetTextViewText()"), " 0");
    // This answer makes the game call gotoGrade, which is missing here. That may only leave a line
    // in the log.
    server.Answer(WithResult<PktSC_AckShareGame>(1));
    EXPECT_THAT(log.Text(), HasSubstr("jni error! cannot find gotoGrade method"));
}

TEST_F(JavaSide, TheChannelIsTakenUpToItsFirstFault) {
    // Nothing, an object without its keys, an array, a cut text and a number in the place of a
    // string are all refused.
    for (const char* json : {"", "{}", "[1]", "{", R"({"MainChannelId":7})"})
        EXPECT_FALSE(SetPlatformInfo(json)) << json;
    // The empty ApkType makes the call fail, but the two values read before it stay in force.
    EXPECT_FALSE(SetPlatformInfo(R"({"MainChannelId":"6","SubChannelId":"s","ApkType":""})"));
    EXPECT_EQ(Channel().TARGET_ACCOUNT_PLATFORM, 6);
    EXPECT_EQ(Channel().TARGET_BUSINESS_SUB_PLATFORM, "s");

    std::string error;
    // A key that differs only in case is unknown, and the error names it.
    EXPECT_FALSE(Deployment::FromJson(R"({"payURL":"x"})", error));
    EXPECT_THAT(error, HasSubstr("payURL"));
    // The shared settings must be in place before the channel is set, because the channel picks
    // its pay address from them. Channel 200301800 takes the gash address and not the main one.
    Deployment::Shared() = Deployment::FromJson(R"({"payUrl":"main","gashPlusPayUrl":"gash"})", error).value();
    EXPECT_TRUE(SetPlatformInfo(R"({"MainChannelId":"200301800","SubChannelId":"","ApkType":"1"})"));
    EXPECT_EQ(Channel().PAY_URL + " " + Channel().TAVIMOR_CHANNEL_ID, "gash 200301800");
    EXPECT_EQ(Channel().PLATFORM_ID, 0);
}

TEST_F(JavaSide, AnotherPlatformUserGoesBackToTheLoginScreen) {
    RunChunk("GameState:StateChangeToRun()");
    EXPECT_TRUE(TakePlatformLogin(R"({"userId":"1","nickName":"nick","session":"old"})"));
    // The same user with a new session stays in the game, and the nickname that is not repeated
    // here is kept.
    EXPECT_TRUE(TakePlatformLogin(R"({"userId":"1","session":"new"})"));
    // An accessToken of the wrong type spoils the whole login, so user 2 is not taken over and
    // user 1 goes on.
    EXPECT_FALSE(TakePlatformLogin(R"({"userId":"2","session":"secret","accessToken":{}})"));
    EXPECT_FALSE(TakePlatformLogin(R"({"session":"secret")"));
    EXPECT_EQ(Call("GameState:GetGameState(), Global:GetAccountData()"), "2 nick 1");
    EXPECT_THAT(log.Text(), Not(HasSubstr("secret")));

    // USER_ID carries only the low 32 bits as a signed number: 0x1FFFFFFFE becomes 0xFFFFFFFE,
    // which is -2.
    GetUserInfo().userId = 0x1'FFFF'FFFE;
    GetUserInfo().name = "\xB9\xAB";
    EXPECT_EQ(GetGameData(), R"({"APP_ID":"","APP_KEY":"","GAME_ID":"","GAME_SERVER_ID":"0","MAC":"","PRIVATE_KEY":"",)"
                             R"("TOKEN":"new","UIN":"1","USER_ID":"-2","USER_NAME":"公"})"
                             "\n");

    // A login without a userId is accepted but takes the game from state 2 back to state 1, with
    // no id ready.
    EXPECT_TRUE(TakePlatformLogin(R"({"userName":"other"})"));
    EXPECT_EQ(Call("GameState:GetGameState(), Global_platform:IsUinReady()"), "1 false");
    EXPECT_EQ(PlatformLogin().nickName, "nick");
}

TEST_F(JavaSide, AFacebookLoginBecomesTheServiceAccount) {
    Channel().TARGET_ACCOUNT_PLATFORM = kMainChannel;
    TakeFacebookLogin(1, 5'000'000'000, "公", "ticket");
    EXPECT_EQ(Call("Global:GetFaceBookAccountData()"), "\xB9\xAB 5000000000");
    // The first argument tells success from failure. After a failure the game is in quick login
    // mode.
    TakeFacebookLogin(0, 1, "", "");
    EXPECT_EQ(Call("Global:IsQuickLoginMode()"), "true");
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_FACEBOOK_LOGIN_SUCCESS", "GED_FACEBOOK_LOGIN_FAIL"));
}

}  // namespace
}  // namespace tavimor::test
