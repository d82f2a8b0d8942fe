#include "player/login.h"

#include "base/deployment.h"
#include "engine/lua/script_class.h"
#include "player/identity.h"
#include "player/login_values.h"
#include "player/names.h"
#include "player/play_clock.h"
#include "player/session.h"
#include "protocol/login.h"
#include "protocol/notices.h"
#include "script/getters.h"

namespace tavimor {
namespace {

void SetLoginInfo(std::string_view address, std::string_view port, std::string_view platformUserId) {
    Session().ipStr = address;
    Session().port = port;
    Session().uin = platformUserId;
}

constexpr Keyed<CUserData> kAccountValues[] = {
    {"uuid", [](auto& session) -> lua::Results { return {session.uuid}; }, "the account's UUID, a text"},
    {"passWord", [](auto& session) -> lua::Results { return {session.password}; }, "the account's password, a text"},
    {"macAddr", [](auto&) -> lua::Results { return {GetDefaultAccount()}; },
     "the quick-login account: a random UUID, stored at its first use"},
    {"userName", [](auto& session) -> lua::Results { return {session.userName}; },
     "the name that a new player registers with, a text"},
    {"vocation", [](auto& session) -> lua::Results { return {session.vocation}; }, "the chosen vocation, a number"},
};

lua::Results GetUserAccountInfo(std::string_view key) { return ReadByKey(kAccountValues, key, &Session()); }

// A value of the wrong kind changes nothing.
template <std::string CUserData::*kText>
void SetAccountText(CUserData& session, lua::Rest value) {
    session.*kText = value.find<std::string>(0).value_or(session.*kText);
}

constexpr KeyedSetter<CUserData, lua::Rest> kAccountSetters[] = {
    {"uuid", SetAccountText<&CUserData::uuid>,
     "sets the account's UUID to the text, for this run: SaveUserData does not store it"},
    {"passWord", SetAccountText<&CUserData::password>, "sets the account's password to the text, for this run"},
    {"userName", SetAccountText<&CUserData::userName>, "sets the name that a new player registers with, for this run"},
    {"vocation",
     [](CUserData& session, lua::Rest value) { session.vocation = value.find<int32_t>(0).value_or(session.vocation); },
     "sets the vocation to the number, for this run"},
};

void SetUserAccountInfo(std::string_view key, lua::Rest value) { WriteByKey(kAccountSetters, key, Session(), value); }

}  // namespace

void RegisterLoginFunctions(ScriptClass& global) {
    global.def("GetConnectDefaultData", "-> address, port",
               [] { return std::pair(Deployment::Shared().defaultServer, "6379"); });
    global.def<SetLoginInfo>("SetLoginInfo", "address, port, platformUserId");
    global.def("GetConnectData", "-> address, port, uin",
               [] { return std::tuple(Session().ipStr, Session().port, Session().uin); });
    global.def("GetGameServerIp", "-> address", [] { return Session().ipStr; });
    global.def("GetGameServerPort", "-> port", [] { return Session().port; });
    global.def("SetOnline", "flag", [](int32_t flag) { Session().online = flag != 0; });
    global.def("IsOnline", "-> isOnline", [] { return Session().online ? 1 : 0; });

    global.def("CreateNewUserData", [] { Session().CreateNewUserData(); });
    global.def("GetUserData", [] { Session().GetUserData(); });
    global.def("SaveUserData", [] { Session().SaveUserData(); });
    global.def("InitAccountInfo", [] { Session().InitAccountInfo(); });
    global.def<GetUserAccountInfo>("GetUserAccountInfo", "key -> value").takesKeys(KeysOf(kAccountValues));
    global.def<SetUserAccountInfo>("SetUserAccountInfo", "key, value").takesKeys(KeysOf(kAccountSetters));
    global.def<CheckUserName>("CheckUserName", "name -> isValid");
    global.def<GetRandomUserName>("GetRandomUserName", "-> name");

    global.def<ReqUserAccount>("RequestUserAccount")
        .describe("Asks the server for the account of this device, before a login.");
    global.def<ReRequestAccount>("ReRequestAccount").sends({PktCS_ReqGetAccount::kId});
    global.def<SendRegistData>("SendRegistData").sends({PktCS_ReqRegister::kId});
    global.def("SendLoginData", "isFresh", [](std::optional<bool> fresh) { SendLoginData(fresh.value_or(true)); })
        .sends({PktCS_ReqLogin::kId});
    global
        .def("RequestLoginScheduling", "seconds",
             [](float seconds) { Player<LoginTimer>().RequestLoginScheduling(seconds); })
        .describe(
            "Arms the login state's one-shot timer, which logs in again after that many seconds; it sends nothing at "
            "once.");
    global.def("StopLoginScheduling", [] { Player<LoginTimer>().StopLoginScheduling(); });
    global.def("GetPlayerLoginTime", "-> loginTime", [] { return Player<LoginValues>().loginTime; });
    global.def<RequestServerTime>("RequestServerTime")
        .sends({PktCS_ReqServerTime::kId})
        .describe("Asks the server for its time, which the game's clock then follows.");
}

}  // namespace tavimor
