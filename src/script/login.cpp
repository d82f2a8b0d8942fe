#include "player/login.h"

#include "base/deployment.h"
#include "engine/lua/script_class.h"
#include "player/identity.h"
#include "player/login_values.h"
#include "player/names.h"
#include "player/play_clock.h"
#include "player/session.h"

namespace tavimor {
namespace {

void SetLoginInfo(std::string_view address, std::string_view port, std::string_view platformUserId) {
    Session().ipStr = address;
    Session().port = port;
    Session().uin = platformUserId;
}

std::string* AccountText(std::string_view key) {
    if (key == "uuid") return &Session().uuid;
    if (key == "passWord") return &Session().password;
    if (key == "userName") return &Session().userName;
    return nullptr;
}

lua::Results GetUserAccountInfo(std::string_view key) {
    if (const std::string* text = AccountText(key)) return {*text};
    if (key == "macAddr") return {GetDefaultAccount()};
    if (key == "vocation") return {Session().vocation};
    return {};
}

// A value of the wrong kind changes nothing.
void SetUserAccountInfo(std::string_view key, lua::Rest value) {
    if (std::string* text = AccountText(key)) *text = value.find<std::string>(0).value_or(*text);
    if (key == "vocation") Session().vocation = value.find<int32_t>(0).value_or(Session().vocation);
}

}  // namespace

void RegisterLoginFunctions(ScriptClass& global) {
    global.def("GetConnectDefaultData", [] { return std::pair(Deployment::Shared().defaultServer, "6379"); });
    global.def<SetLoginInfo>("SetLoginInfo");
    global.def("GetConnectData", [] { return std::tuple(Session().ipStr, Session().port, Session().uin); });
    global.def("GetGameServerIp", [] { return Session().ipStr; });
    global.def("GetGameServerPort", [] { return Session().port; });
    global.def("SetOnline", [](int32_t flag) { Session().online = flag != 0; });
    global.def("IsOnline", [] { return Session().online ? 1 : 0; });

    global.def("CreateNewUserData", [] { Session().CreateNewUserData(); });
    global.def("GetUserData", [] { Session().GetUserData(); });
    global.def("SaveUserData", [] { Session().SaveUserData(); });
    global.def("InitAccountInfo", [] { Session().InitAccountInfo(); });
    global.def<GetUserAccountInfo>("GetUserAccountInfo");
    global.def<SetUserAccountInfo>("SetUserAccountInfo");
    global.def<CheckUserName>("CheckUserName");
    global.def<GetRandomUserName>("GetRandomUserName");

    global.def<ReqUserAccount>("RequestUserAccount");
    global.def<ReRequestAccount>("ReRequestAccount");
    global.def<SendRegistData>("SendRegistData");
    global.def("SendLoginData", [](std::optional<bool> fresh) { SendLoginData(fresh.value_or(true)); });
    global.def("RequestLoginScheduling", [](float seconds) { Player<LoginTimer>().RequestLoginScheduling(seconds); });
    global.def("StopLoginScheduling", [] { Player<LoginTimer>().StopLoginScheduling(); });
    global.def("GetPlayerLoginTime", [] { return Player<LoginValues>().loginTime; });
    global.def<RequestServerTime>("RequestServerTime");
}

}  // namespace tavimor
