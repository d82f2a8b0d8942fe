#include "engine/lua/script_class.h"
#include "platform/server_info.h"
#include "player/login_values.h"

namespace tavimor {
namespace {

lua::Results GetGameServerInfoByIndex(int32_t index) {
    const sGameServerInfo server = ServerList().GetGameServerInfoByIndex(index);
    return {server.id,     server.name,  server.address, server.port,
            server.status, server.order, server.weight,  server.enabled};
}

void SaveEverLoginedServerID(int32_t id) {
    CZVPlatformServerInfo::SaveEverLoginedServerID(id);
    Player<LoginValues>().loginServerId = id;
    ServerList().setLoginServerID(id);
}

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
            "game's start. GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART follows when it is in.");
    global.def("GetGameServerNum", "-> count", [] { return ServerList().GetGameServerNum(); });
    global.def<GetGameServerInfoByIndex>("GetGameServerInfoByIndex",
                                         "index -> id, name, address, port, status, order, weight, isEnabled");
    global.def("GetServerIndexByID", "id -> index", [](int32_t id) { return ServerList().GetServerIndexByID(id); });
    global.def<SaveEverLoginedServerID>("SaveEverLoginedServerID", "id");
    global.def<CZVPlatformServerInfo::GetEverLoginedServerID>("GetEverLoginedServerID", "-> id");
    global.def("GetGameUrlByKey", "key -> url", [](std::string_view key) { return ServerList().GetGameUrlByKey(key); })
        .takesKeys(UrlKeys());
    global.def("SetGameUrlByKey", "key, url", [](std::string_view, std::string_view) {})
        .takesKeys({{"", "changes nothing: the addresses come from the server list feed alone"}});
}

}  // namespace tavimor
