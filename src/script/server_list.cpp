/*
 * Gives Lua the list of game servers, the web addresses that come with it and the server last
 * logged in to. RequestPlatformServerInfo starts the fetch and returns before the list is there;
 * the script waits for the success event and then reads the count and the entries by index. The
 * list lives in the shared ServerList object, whereas the last server's id is also stored on the
 * device and so outlasts a restart.
 */
#include "core/events.h"
#include "engine/lua/script_class.h"
#include "platform/server_info.h"
#include "player/login_values.h"

namespace tavimor {
namespace {

// No range check is made here, since the list itself answers an index outside it with a
// placeholder record. A script should therefore stay below GetGameServerNum, as it can't tell the
// end of the list by a nil.
lua::Results GetGameServerInfoByIndex(int32_t index) {
    const sGameServerInfo server = ServerList().GetGameServerInfoByIndex(index);
    return {server.id,     server.name,  server.address, server.port,
            server.status, server.order, server.weight,  server.enabled};
}

// The id goes to three places that must agree: the stored value for the next start, the login
// values of this session and the server list. Setting only one would leave the others on the
// previous server.
void SaveEverLoginedServerID(int32_t id) {
    CZVPlatformServerInfo::SaveEverLoginedServerID(id);
    Player<LoginValues>().loginServerId = id;
    ServerList().setLoginServerID(id);
}

// The keys are listed in the order of GameUrlKeys, and the description of GetGameUrlByKey relies
// on that, because a key stands for a place among the feed's addresses. Sorting them here would
// make that text wrong.
std::vector<lua::Key> UrlKeys() {
    std::vector<lua::Key> keys;
    for (const std::string_view key : CZVPlatformServerInfo::GameUrlKeys())
        keys.push_back({key, "its web address in the first server list feed that had any; \"\" without one"});
    keys.push_back({"", "\"\": the feed's addresses have no other names"});
    return keys;
}

}  // namespace

void RegisterServerListFunctions(ScriptClass& global) {
    global
        .def("RequestPlatformServerInfo", "atStart",
             [](bool atStart) { ServerList().RequestPlatformServerInfo(atStart); })
        .describe(
            "Fetches the server list over HTTP from the address of the deployment settings; atStart is true at the "
            "game's start; GED_CONNECT_SHOW and GED_CONNECT_CLOSE show and hide the waiting indicator. The list brings "
            "GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART at the start, else GED_REQUEST_SERVERADDRESS_SUCCEED; "
            "GED_REQUEST_SERVERADDRESS_FAILED follows failed tries at the start only.")
        .raisesLater("the server list feed", {GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART,
                                              GED_REQUEST_SERVERADDRESS_SUCCEED, GED_REQUEST_SERVERADDRESS_FAILED});
    global.def("GetGameServerNum", "-> count", [] { return ServerList().GetGameServerNum(); })
        .describe(
            "How many game servers the last server list feed named; 0 before the first has come "
            "(GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART after RequestPlatformServerInfo(true)).");
    global
        .def<GetGameServerInfoByIndex>("GetGameServerInfoByIndex",
                                       "index -> id, name, address, port, status, order, weight, isEnabled")
        .describe(
            "The game server at that place of the last server list, counted from 0, as its GameServerInfo "
            "element gives it (an element it leaves out: -1, \"\", status 0); past the list's end or below 0 "
            "it gives 0, \"\", \"\", 0, 4, 0, 0, false rather than nothing. Address and port go to SetLoginInfo.");
    // Check for -1 before passing the result on: GetGameServerInfoByIndex answers a negative index
    // with its placeholder, which looks like a server with id 0 and status 4.
    global.def("GetServerIndexByID", "id -> index", [](int32_t id) { return ServerList().GetServerIndexByID(id); })
        .describe(
            "The place in the server list of the first server of that id, for GetGameServerInfoByIndex; -1 "
            "when none has it.");
    global.def<SaveEverLoginedServerID>("SaveEverLoginedServerID", "id")
        .describe(
            "Remembers the server id across restarts as the one last logged in to, and makes it the server "
            "whose saved documents on the device (line-ups, locks, read mail) the next login opens.");
    global.def<CZVPlatformServerInfo::GetEverLoginedServerID>("GetEverLoginedServerID", "-> id")
        .describe("The server id that SaveEverLoginedServerID last stored on this device; 0 on a new one.");
    global.def("GetGameUrlByKey", "key -> url", [](std::string_view key) { return ServerList().GetGameUrlByKey(key); })
        .describe(
            "A web address of the first server list feed that had any. The feed's GameUrl elements carry no "
            "names: a key stands for a place, in the order below, so \"AppReceipts\" gives the 13th GameUrl.")
        .takesKeys(UrlKeys());
    global.def("SetGameUrlByKey", "key, url", [](std::string_view, std::string_view) {})
        .describe("Does nothing: the addresses come from the server list feed alone.")
        .takesKeys({{"", "changes nothing: the addresses come from the server list feed alone"}});
}

}  // namespace tavimor
