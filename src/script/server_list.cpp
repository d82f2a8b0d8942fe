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

}  // namespace

void RegisterServerListFunctions(ScriptClass& global) {
    global.def("RequestPlatformServerInfo", "atStart",
               [](bool atStart) { ServerList().RequestPlatformServerInfo(atStart); });
    global.def("GetGameServerNum", "-> count", [] { return ServerList().GetGameServerNum(); });
    global.def<GetGameServerInfoByIndex>("GetGameServerInfoByIndex",
                                         "index -> id, name, address, port, status, order, weight, isEnabled");
    global.def("GetServerIndexByID", "id -> index", [](int32_t id) { return ServerList().GetServerIndexByID(id); });
    global.def<SaveEverLoginedServerID>("SaveEverLoginedServerID", "id");
    global.def<CZVPlatformServerInfo::GetEverLoginedServerID>("GetEverLoginedServerID", "-> id");
    global.def("GetGameUrlByKey", "key -> url", [](std::string_view key) { return ServerList().GetGameUrlByKey(key); })
        .takesKeys(
            {{"",
              "the web address of that name, such as \"GetAccount\" or \"UpdateResServer\", from the first server "
              "list feed that brought addresses; \"\" for a name that it lacks"}});
    global.def("SetGameUrlByKey", "key, url", [](std::string_view, std::string_view) {})
        .takesKeys({{"", "changes nothing: the addresses come from the server list feed alone"}});
}

}  // namespace tavimor
