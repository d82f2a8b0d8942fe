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

void TavimorLogin() {
    loginPlatformJNI();
    LogInfo("Platform login started");
}

void FacebookLogin(int32_t mode) {
    facebookLoginJNI(mode);
    LogInfo("Facebook login started");
}

void FacebookLogout() {
    facebookLogoutJNI();
    ZVAccountManager::shared()->ClearAccountData();
}

void FacebookShare(std::string_view text1, std::string_view text2, std::string_view text3, std::string address1,
                   std::string address2) {
    using CMethod::mbcs_to_utf8;
    facebookShareJNI(mbcs_to_utf8(text1), mbcs_to_utf8(text2), mbcs_to_utf8(text3), address1, address2);
}

}  // namespace

void RegisterSocialLoginFunctions(ScriptClass& global) {
    global.def<TavimorLogin>("TavimorLogin").skipSelfTest();
    global.def("TavimorLogout", [] { ZVAccountManager::shared()->ClearAccountData(); });
    for (const char* name : {"TavimorShare", "TavimorBind"}) global.def(name, [] {}).skipSelfTest();
    global.def<FacebookLogin>("FacebookLogin", "mode");
    global.def<FacebookLogout>("FacebookLogout");
    global.def<FacebookShare>("FacebookShare", "text1, text2, text3, address1, address2");
    global.def("ComplateRateQuest", [] { SendRequest<PktCS_ReqShareGame>(); }).sends({PktCS_ReqShareGame::kId});
}

void RegisterPlatformLoginFunctions(ScriptClass& platform) {
    platform.def<loginPlatformJNI>("Loginto");
    platform.def<reLoginPlatformJNI>("Relogin_Nearme");
    platform.def("Is_Logined", "-> isLoggedIn", [] { return PlatformLogin().loggedIn; });
    platform.def("IsUinReady", "-> isReady", [] { return !PlatformLogin().userId.empty(); });
    platform.def<checkApkVersionJNI>("Check_Version");
    platform.def("Is_VersionMatched", "-> isMatched", [] { return isApkVersionMatchedJNI() > 0; });
    platform.def<openPlatformAccountCenterJNI>("Enter_Center");
    platform.def<openPlatformBbsJNI>("Enter_Forum");

    // No channel of this build needs these.
    platform.def("SendReqUin", [] {});
    platform.def("SendGameInfoToSDK", "text1, text2", [](std::string_view, std::string_view) {});
    platform.def("ShowSendMailDlg", [] {}).skipSelfTest();
}

}  // namespace tavimor
