/*
 * Lets scripts start logins, logouts and shares that run on the Java side, and ask how the
 * platform login stands. The calls into Java go out through the JNI functions, and their outcome
 * comes back later as events or as the state in PlatformLogin(), so a script must not take the
 * return of a call for a finished login. The same platform login can be reached from two script
 * classes, the global one and the platform one. Both logouts clear the account data held by
 * ZVAccountManager.
 */
#include "core/platform_login.h"

#include "base/log.h"
#include "base/text.h"
#include "core/java_calls.h"
#include "engine/lua/script_class.h"
#include "player/account_manager.h"
#include "player/requests.h"
#include "protocol/raffle.h"

// The logins that the Java side runs: at the channel's platform, and at the social network.
namespace tavimor {
namespace {

// The log line is written when the Java call returns, so it marks the start of the login and says
// nothing of its result.
void TavimorLogin() {
    loginPlatformJNI();
    LogInfo("Platform login started");
}

void FacebookLogin(int32_t mode) {
    facebookLoginJNI(mode);
    LogInfo("Facebook login started");
}

// The account data is cleared right after the Java call, without waiting for a report that the
// logout went through.
void FacebookLogout() {
    facebookLogoutJNI();
    ZVAccountManager::shared()->ClearAccountData();
}

void FacebookShare(std::string_view text1, std::string_view text2, std::string_view text3, std::string address1,
                   std::string address2) {
    using CMethod::mbcs_to_utf8;
    // The three texts are converted to UTF-8 on the way out. The addresses skip that step, so a
    // caller must give them in the form that the Java side is to receive.
    facebookShareJNI(mbcs_to_utf8(text1), mbcs_to_utf8(text2), mbcs_to_utf8(text3), address1, address2);
}

}  // namespace

void RegisterSocialLoginFunctions(ScriptClass& global) {
    global.def<TavimorLogin>("TavimorLogin")
        .describe(
            "Has the Java side start the channel platform's login; once it reports the player logged in, "
            "GED_COOPERATION_PLATFORM_LOGINED follows. Also called with a dot.")
        .skipSelfTest();
    // Unlike FacebookLogout, this makes no call to the Java side; it clears the account data and
    // nothing else.
    global.def("TavimorLogout", [] { ZVAccountManager::shared()->ClearAccountData(); })
        .describe("Forgets the account service's account for this run, as ClearAccountData does.");
    // One loop registers both names with an empty body, so that scripts which call them still find
    // a function.
    for (const char* name : {"TavimorShare", "TavimorBind"})
        global.def(name, [] {}).describe("Does nothing, also called with a dot.").skipSelfTest();
    global.def<FacebookLogin>("FacebookLogin", "mode")
        .describe(
            "Has the Java side log in at the social network, mode as the Java side reads it; "
            "GED_FACEBOOK_LOGIN_SUCCESS or GED_FACEBOOK_LOGIN_FAIL follows when it reports back.");
    global.def<FacebookLogout>("FacebookLogout")
        .describe("Has the Java side log out of the social network, and forgets the account service's account.");
    global.def<FacebookShare>("FacebookShare", "text1, text2, text3, address1, address2")
        .describe(
            "Has the Java side share a post of the three texts, given in GBK, and the two addresses, passed "
            "as they are; GED_FACEBOOK_SHARE_SUCCESS follows when it reports a share.");
    global.def("ComplateRateQuest", [] { SendRequest<PktCS_ReqShareGame>(); })
        .describe(
            "Tells the server that the player goes to rate the game; when it agrees, the Java side lets the "
            "player rate it, and otherwise the log says \"rate failed \".")
        .sends({PktCS_ReqShareGame::kId});
}

void RegisterPlatformLoginFunctions(ScriptClass& platform) {
    // Binds the JNI function directly, so a login started here does not write the log line that
    // TavimorLogin writes.
    platform.def<loginPlatformJNI>("Loginto").describe(
        "Has the Java side start the channel platform's login, as Global:TavimorLogin does.");
    platform.def<reLoginPlatformJNI>("Relogin_Nearme").describe("Has the Java side log in at the platform again.");
    platform.def("Is_Logined", "-> isLoggedIn", [] { return PlatformLogin().loggedIn; })
        .describe("Whether the Java side has reported a platform login in this run.");
    // Tested apart from loggedIn: this one looks at the user id alone, so the two answers are
    // independent of each other.
    platform.def("IsUinReady", "-> isReady", [] { return !PlatformLogin().userId.empty(); })
        .describe("Whether the platform login has given the player's user id.");
    platform.def<checkApkVersionJNI>("Check_Version").describe("Has the Java side check the app's version.");
    // The Java side answers with a number: 1 gives true, 0 or a negative number gives false.
    platform.def("Is_VersionMatched", "-> isMatched", [] { return isApkVersionMatchedJNI() > 0; })
        .describe("Whether the Java side finds the app's version up to date.");
    platform.def<openPlatformAccountCenterJNI>("Enter_Center")
        .describe("Has the Java side open the platform's account centre.");
    platform.def<openPlatformBbsJNI>("Enter_Forum").describe("Has the Java side open the platform's forum.");

    // No channel of this build needs these.
    platform.def("SendReqUin", [] {}).describe("Does nothing.");
    // The two parameters are accepted and dropped, which keeps the call's form for the scripts
    // that pass them.
    platform.def("SendGameInfoToSDK", "text1, text2", [](std::string_view, std::string_view) {})
        .describe("Does nothing.");
    platform.def("ShowSendMailDlg", [] {}).describe("Does nothing, also called with a dot.").skipSelfTest();
}

}  // namespace tavimor
