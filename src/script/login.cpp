/*
 * Gives the scripts the account, the server address, the player's settings and the steps of
 * logging in. What SetLoginInfo and SetUserAccountInfo write rests in the Session object, from
 * which registering and logging in take it, so those setters come before SendRegistData and
 * SendLoginData. The requests return at once and their outcome comes later as events. Values that
 * the login answer brings are kept apart, in LoginValues.
 */
#include "player/login.h"

#include "base/deployment.h"
#include "core/events.h"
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

// Only stores the three texts and opens no connection. All three are replaced on each call, so a
// caller that changes just the address must pass the port and user id again.
void SetLoginInfo(std::string_view address, std::string_view port, std::string_view platformUserId) {
    Session().ipStr = address;
    Session().port = port;
    Session().uin = platformUserId;
}

// The keys that scripts can read. The entry macAddr ignores the session and asks
// GetDefaultAccount, so its first reading may create and store that account; it has no entry among
// the setters below and is read-only.
constexpr Keyed<CUserData> kAccountValues[] = {
    {"uuid", [](auto& session) -> lua::Results { return {session.uuid}; }, "the account's UUID, a text"},
    {"passWord", [](auto& session) -> lua::Results { return {session.password}; }, "the account's password, a text"},
    {"macAddr", [](auto&) -> lua::Results { return {GetDefaultAccount()}; },
     "the quick-login account: a random UUID, stored at its first use"},
    {"userName", [](auto& session) -> lua::Results { return {session.userName}; },
     "the name that a new player registers with, a text"},
    {"vocation", [](auto& session) -> lua::Results { return {session.vocation}; }, "the chosen vocation, a number"},
};

// Reads from the one shared session, so it shows at once what SetUserAccountInfo wrote.
lua::Results GetUserAccountInfo(std::string_view key) { return ReadByKey(kAccountValues, key, &Session()); }

// A value of the wrong kind changes nothing.
template <std::string CUserData::*kText>
void SetAccountText(CUserData& session, lua::Rest value) {
    // find gives no value when the first argument is not a text, and value_or then puts the old
    // text back: with userName "Ann", passing a table leaves "Ann". An empty text is still a text
    // and does replace the old one.
    session.*kText = value.find<std::string>(0).value_or(session.*kText);
}

// The keys that scripts can write. The three texts share one template, made once for each member,
// while vocation is a number and needs its own function. A key that should be both readable and
// writable needs an entry here and in kAccountValues.
constexpr KeyedSetter<CUserData, lua::Rest> kAccountSetters[] = {
    {"uuid", SetAccountText<&CUserData::uuid>,
     "sets the account's UUID to the text, for this run: SaveUserData does not store it"},
    {"passWord", SetAccountText<&CUserData::password>, "sets the account's password to the text, for this run"},
    {"userName", SetAccountText<&CUserData::userName>, "sets the name that a new player registers with, for this run"},
    {"vocation",
     [](CUserData& session, lua::Rest value) { session.vocation = value.find<int32_t>(0).value_or(session.vocation); },
     "sets the vocation to the number, for this run"},
};

// The value arrives as lua::Rest, with its kind still open, because the key decides what is
// wanted: a number for vocation, a text for the others.
void SetUserAccountInfo(std::string_view key, lua::Rest value) { WriteByKey(kAccountSetters, key, Session(), value); }

}  // namespace

void RegisterLoginFunctions(ScriptClass& global) {
    // Gives defaults only and leaves the session alone: they take effect when a script hands them
    // to SetLoginInfo. The port is a text because SetLoginInfo takes it as one.
    global
        .def("GetConnectDefaultData", "-> address, port",
             [] { return std::pair(Deployment::Shared().defaultServer, "6379"); })
        .describe(
            "The game server's address from the deployment settings (defaultServer, 127.0.0.1 without one) "
            "and the port text \"6379\"; the server list's own entries are in GetGameServerInfoByIndex.");
    global.def<SetLoginInfo>("SetLoginInfo", "address, port, platformUserId")
        .describe(
            "Sets the game server that the next request connects to, address and port as texts (as "
            "GetGameServerInfoByIndex gives them), and the player's user id on the platform, \"\" for none.");
    // The tuple holds copies, so results already handed out do not follow a later SetLoginInfo.
    // Their order is that of SetLoginInfo's arguments, so they can be passed straight back to it.
    global
        .def("GetConnectData", "-> address, port, uin",
             [] { return std::tuple(Session().ipStr, Session().port, Session().uin); })
        .describe("The three texts that SetLoginInfo set: \"\" each before it.");
    global.def("GetGameServerIp", "-> address", [] { return Session().ipStr; })
        .describe("The game server's address text that SetLoginInfo set; \"\" before it.");
    global.def("GetGameServerPort", "-> port", [] { return Session().port; })
        .describe("The game server's port, as the text that SetLoginInfo set; \"\" before it.");
    global.def("SetOnline", "flag", [](int32_t flag) { Session().online = flag != 0; })
        .describe("Sets a flag that only scripts read, on for any number but 0 (0.7 counts as 0); on at start.");
    // In Lua the number 0 counts as true, so a bare "if IsOnline()" would pass even when the flag
    // is off.
    global.def("IsOnline", "-> isOnline", [] { return Session().online ? 1 : 0; })
        .describe("The flag of SetOnline as the number 1 or 0, not as a boolean: compare it with 1.");

    global.def("CreateNewUserData", [] { Session().CreateNewUserData(); })
        .describe(
            "What the game does at its first start on a device: gives the account a new random UUID and "
            "saves the player's settings; the game calls it itself.");
    global.def("GetUserData", [] { Session().GetUserData(); })
        .describe(
            "Reads the player's settings (music, sound, vibration, screen lock, tutorial step and the rest) "
            "again from the settings file, and hands the switches to the sound; the game reads them at start.");
    global.def("SaveUserData", [] { Session().SaveUserData(); })
        .describe(
            "Writes the player's settings to the settings file at once. The account texts of "
            "SetUserAccountInfo are not among them.");
    // Replaces the UUID and password in the session, so a script that wants its own calls
    // SetUserAccountInfo after this and not before.
    global.def("InitAccountInfo", [] { Session().InitAccountInfo(); })
        .describe(
            "Gives the account a new random UUID and the password of the deployment settings, for this run, as for a "
            "device that the server does not know.");
    // The list of keys is taken from the table that the getter searches, so the two cannot drift
    // apart; the setter below does the same with its own table.
    global.def<GetUserAccountInfo>("GetUserAccountInfo", "key -> value")
        .describe("One of the account's texts that registering and logging in send.")
        .takesKeys(KeysOf(kAccountValues));
    global.def<SetUserAccountInfo>("SetUserAccountInfo", "key, value")
        .describe("Changes one of the account's texts for this run; a value of the wrong kind changes nothing.")
        .takesKeys(KeysOf(kAccountSetters));
    // The limit is in bytes, not characters: at two bytes for each Chinese character, 16 bytes
    // hold eight of them.
    global.def<CheckUserName>("CheckUserName", "name -> isValid")
        .describe(
            "Whether the name may be registered: at most 16 bytes, not only spaces, and without quotes, "
            "commas, backslashes, tabs or line breaks. Banned words are GetHaveSensitiveWords' task.");
    global.def<GetRandomUserName>("GetRandomUserName", "-> name")
        .describe(
            "A random name for a new player: a family name and a given name of the player names table. The "
            "pick follows the clock's second, so calls within one second give the same name.");

    // The first step on a device: it asks about the account, while SendRegistData or SendLoginData
    // follow as separate calls.
    global.def<ReqUserAccount>("RequestUserAccount")
        .describe(
            "Asks the server for the account of this device, before a login; without an account id and name it "
            "sends nothing.")
        .sends({PktCS_ReqGetAccount::kId});
    // Replaces the stored quick-login account, so the key macAddr of GetUserAccountInfo reads
    // differently afterwards.
    global.def<ReRequestAccount>("ReRequestAccount")
        .describe(
            "Starts again on this device: stores a new random quick-login account and asks the server "
            "about it, as RequestUserAccount does, with GED_USER_ACCOUNT_STATE to follow.")
        .sends({PktCS_ReqGetAccount::kId});
    // Takes no arguments, as everything it sends is read from the session: the name and the server
    // must be set before the call.
    global.def<SendRegistData>("SendRegistData")
        .describe(
            "Registers the account with the name of SetUserAccountInfo(\"userName\") on the server of "
            "SetLoginInfo; GED_REGISTER_SUCCEED or GED_REGISTER_FAILED with the reason follows.")
        .sends({PktCS_ReqRegister::kId});
    // The optional tells a missing argument from false: SendLoginData() and SendLoginData(true) do
    // the same, and only an explicit false turns the new session key off.
    global.def("SendLoginData", "isFresh", [](std::optional<bool> fresh) { SendLoginData(fresh.value_or(true)); })
        .describe(
            "Logs the account in on the server of SetLoginInfo; isFresh (true when left out) asks the "
            "game's own account service for a new session key. The game stays in the login state: "
            "GED_LOGIN_SCCEED comes once the player's data has, and a handler that then changes the state "
            "has GED_GAME_STATE_RUN heard in that same frame.")
        .sends({PktCS_ReqLogin::kId});
    // The timer belongs to the player's LoginTimer, which StopLoginScheduling reaches too. Its
    // event is listed as raised later because it comes from the timer running out and not from
    // this call. Fractions of a second are accepted.
    global
        .def("RequestLoginScheduling", "seconds",
             [](float seconds) { Player<LoginTimer>().RequestLoginScheduling(seconds); })
        .describe(
            "Arms the login state's one-shot timer, which logs in again after that many seconds; it sends nothing at "
            "once.")
        .raisesLater("the login state's timer", {GED_LOGIN_SCHEDULING});
    global.def("StopLoginScheduling", [] { Player<LoginTimer>().StopLoginScheduling(); })
        .describe("Disarms the timer of RequestLoginScheduling without raising GED_LOGIN_SCHEDULING.");
    global.def("GetPlayerLoginTime", "-> loginTime", [] { return Player<LoginValues>().loginTime; })
        .describe("The server's time of this login, in Unix seconds, from the login answer; 0 before.");
    // Changes nothing by itself; the clock follows when the answer arrives.
    global.def<RequestServerTime>("RequestServerTime")
        .sends({PktCS_ReqServerTime::kId})
        .describe("Asks the server for its time, which the game's clock then follows.");
}

}  // namespace tavimor
