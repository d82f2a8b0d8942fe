#include "protocol/account.h"

#include "engine/lua/script_class.h"
#include "platform/account_service.h"
#include "platform/server_info.h"
#include "player/account_manager.h"
#include "player/account_services.h"
#include "player/enter_game.h"
#include "player/identity.h"
#include "protocol/notices.h"

namespace tavimor {
namespace {

ZVAccountManager& Service() { return *ZVAccountManager::shared(); }

lua::Results GetAccountData() {
    const std::optional<std::string> name = GetAccountName();
    const std::optional<int64_t> id = GetAccountID();
    if (!name || !id) return {};
    return {*name, std::to_string(*id)};
}

// Makes whoever is playing the service's account. The name stands in for a ticket.
void UpdateAccountData() {
    const std::optional<std::string> name = GetAccountName();
    const std::optional<int64_t> id = GetAccountID();
    if (!name || !id) return;
    Service().SetAccountID(*id);
    Service().SetAccountName(*name);
    Service().SetAuthTicket(*name);
}

void LogInAtService(lua::TextOrNil name, lua::TextOrNil password, lua::TextOrNil serviceUrl) {
    RequestAccountData(name, password, serviceUrl);
}

}  // namespace

void RegisterAccountFunctions(ScriptClass& global) {
    global.def<LogInAtService>("RequestAccountData", "name, password, serviceUrl")
        .describe(
            "Logs in at the account service at that address with the name and password, over HTTP; the outcome arrives "
            "as events of the account service.");
    global.def("IsQuickLoginMode", "-> isQuickLogin", [] { return Service().IsQuickLoginMode(); });
    global.def("SetQuickLoginMode", "isQuickLogin", [](bool on) { Service().SetQuickLoginMode(on); });
    global.def("SaveAccountData", [] { Service().SaveAccountData(); });
    global.def("LoadAccountData", [] { Service().LoadAccountData(); });
    global.def("IsAccountValid", "-> isValid", [] { return Service().IsAccountValid(); });
    global.def("ClearAccountData", [] { Service().ClearAccountData(); });
    global.def<UpdateAccountData>("UpdateAccountData");
    global.def<GetAccountData>("GetAccountData", "-> name, accountId");
    global.def<GetAccountData>("GetFaceBookAccountData", "-> name, accountId");
    global.def<GetAccountPlatform>("GetAccountPlatform", "-> platformId");

    global.def("ReqBindPlatAccount", "bindFlag", [](int32_t bind) { ReqBindPlatAccount(bind != 0); })
        .sends({PktCS_ReqBindPlatAccount::kId});
    global.def("AccountBindSuccessSetDocument", [] { AccountBindSuccessSetDocument(ServerList().getLoginServerID()); });
    global.def<RequestActiveCDKEY>("RequestActiveCDKEY", "code")
        .sends({PktCS_ReqActiveCodeAward::kId})
        .describe("Sends a gift code (1 to 32 bytes) for the server to check.");
    global.def<SendGM>("SendGM", "command").sends({PktCS_ReqGMCommand::kId});
}

}  // namespace tavimor
