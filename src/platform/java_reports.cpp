/*
 * Takes the channel settings and logins that the Java side reports, and gathers the data it asks
 * back. The JSON reports pass through ParseReport, and a refused one is logged with the method and
 * the reason. What is accepted goes into shared state: the channel settings, the platform login
 * and the account manager. GetGameData reads the first two back, so its answer is only as complete
 * as the reports that came before it.
 */
#include "platform/java_reports.h"

#include "base/deployment.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "base/value_cast.h"
#include "core/channel_settings.h"
#include "core/events.h"
#include "core/game_state.h"
#include "core/platform_login.h"
#include "platform/server_info.h"
#include "player/account_manager.h"
#include "player/identity.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

constexpr std::string_view kNotJson = "传入的数据不是json格式";

bool Refuse(std::string_view method, std::string_view reason) {
    LogWarning("Java_com_tavimor_PlatformHandler_{}---{}", method, reason);
    return false;
}

std::optional<Json::Value> ParseReport(std::string_view method, std::string_view json) {
    std::optional<Json::Value> object = ParseJsonObject(json);
    // An object without members is refused with the same reason as a text that is not JSON; only a
    // text of no length gets the other one.
    if (object && !object->empty()) return object;
    Refuse(method, json.empty() ? "传入数据为空！" : kNotJson);
    return std::nullopt;
}

// Reads TARGET_BUSINESS_PLATFORM, so that must be set first. A channel that is neither of the two
// gets only the server address, and its pay settings stay as they were.
void SetServiceAddresses(ChannelSettings& channel) {
    const Deployment& deployment = Deployment::Shared();
    channel.kPLATFORM_SERVER_ADDRESS = deployment.gameInfoUrl;
    if (channel.TARGET_BUSINESS_PLATFORM == kMainChannel) {
        channel.PLATFORM_ID = kGameId;
        channel.kPP_AppId = deployment.appId;
        channel.kPP_AppKey = deployment.appKey;
        channel.PAY_URL = deployment.payUrl;
        channel.TAVIMOR_CHANNEL_ID = std::to_string(kMainChannel);
        LogInfo("Set Pay param....");
    } else if (channel.TARGET_BUSINESS_PLATFORM == kGashPlusChannel) {
        channel.PAY_URL = deployment.gashPlusPayUrl;
        channel.TAVIMOR_CHANNEL_ID = std::to_string(kGashPlusChannel);
    }
}

// An absent member leaves the field alone. False for one that is not a text.
bool TakeText(const Json::Value& object, const char* key, std::string& field) {
    const Json::Value& value = object[key];
    // jsoncpp gives a null value for a missing key of a const object, so an explicit null counts
    // as absent too. A number such as 5 is refused, not converted.
    if (value.isString()) field = value.asString();
    return value.isString() || value.isNull();
}

}  // namespace

bool SetPlatformInfo(std::string_view json) {
    constexpr std::string_view kMethod = "SetPlatformInfo";
    const std::optional<Json::Value> info = ParseReport(kMethod, json);
    if (!info) return false;
    ChannelSettings& channel = Channel();

    const std::string mainChannel = JsonText(*info, "MainChannelId").value_or("");
    if (mainChannel.empty()) return Refuse(kMethod, "没有主渠道号!");
    channel.TARGET_ACCOUNT_PLATFORM = channel.TARGET_BUSINESS_PLATFORM = CValueCast::strToInt(mainChannel);

    const std::optional<std::string> subChannel = JsonText(*info, "SubChannelId");
    // Only absence is refused here: an empty text is stored, while the main channel and the
    // package type must not be empty.
    if (!subChannel) return Refuse(kMethod, "没有子渠道号!");
    channel.TARGET_BUSINESS_SUB_PLATFORM = *subChannel;

    const std::string packageType = JsonText(*info, "ApkType").value_or("");
    if (packageType.empty()) return Refuse(kMethod, "没有apk包类型!");
    channel.PACKAGE_TYPE = packageType;

    SetServiceAddresses(channel);
    return true;
}

bool TakePlatformLogin(std::string_view json) {
    constexpr std::string_view kMethod = "LoginPlatformResultCB";
    const std::optional<Json::Value> result = ParseReport(kMethod, json);
    if (!result) return false;

    // The members are read into a copy, so a wrong type found late, say in accessToken, leaves the
    // shared login untouched. Absent members keep their earlier values, except the user id, which
    // becomes empty.
    PlatformLoginInfo login = PlatformLogin();
    login.loggedIn = true;
    login.userId.clear();
    if (!TakeText(*result, "userId", login.userId) || !TakeText(*result, "userName", login.userName) ||
        !TakeText(*result, "nickName", login.nickName) || !TakeText(*result, "session", login.session) ||
        !TakeText(*result, "authorizationCode", login.authorizationCode) ||
        !TakeText(*result, "accessToken", login.accessToken))
        return Refuse(kMethod, kNotJson);

    // The new login is stored before the state change and the event, so whatever they set off
    // already reads it. With user 12 logged in, a report for 15 goes to the login screen; a repeat
    // for 12, or a first login, only raises the event.
    const PlatformLoginInfo before = std::exchange(PlatformLogin(), login);
    if (before.loggedIn && before.userId != login.userId)
        CGameStateManager::SharedManager()->ChangeGameState(GameStateType::Login);
    RaiseEvent<GED_COOPERATION_PLATFORM_LOGINED>();
    return true;
}

void TakeFacebookLogin(int32_t result, int64_t accountId, const std::string& accountName, std::string ticket) {
    constexpr int32_t kLoggedIn = 1;
    ZVAccountManager& account = *ZVAccountManager::shared();
    // Any result but 1 turns quick login on and leaves the account's id, name and ticket as they
    // were.
    account.SetQuickLoginMode(result != kLoggedIn);
    if (result != kLoggedIn) {
        LogWarning("FACEBOOK LOGIN ERROR");
        return RaiseEvent<GED_FACEBOOK_LOGIN_FAIL>();
    }
    account.SetAccountID(accountId);
    account.SetAccountName(CMethod::utf8_to_mbcs(accountName));
    account.SetAuthTicket(std::move(ticket));
    RaiseEvent<GED_FACEBOOK_LOGIN_SUCCESS>();
}

std::string GetGameData() {
    Json::Value data;
    data["APP_ID"] = Channel().kPP_AppId;
    data["APP_KEY"] = Channel().kPP_AppKey;
    data["PRIVATE_KEY"] = Deployment::Shared().privateKey;
    data["TOKEN"] = PlatformLogin().session;
    data["UIN"] = PlatformLogin().userId;
    data["USER_ID"] = std::to_string(static_cast<int32_t>(GetUserInfo().userId));
    data["USER_NAME"] = CMethod::mbcs_to_utf8(GetUserInfo().name);
    data["GAME_ID"] = ServerList().GetGameId();
    data["GAME_SERVER_ID"] = std::to_string(CZVPlatformServerInfo::GetEverLoginedServerID());
    data["MAC"] = GetMac();
    return CompactJson(data);
}

}  // namespace tavimor
