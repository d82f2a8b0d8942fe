/*
 * Registers the script functions for logging in, for the stored account and for binding. Two
 * accounts meet here: the login account, which GetAccountName and GetAccountID find, and the one
 * that ZVAccountManager holds. UpdateAccountData copies the first into the second, and
 * SaveAccountData has to follow if the copy is to outlast the run. A login or a binding hands
 * nothing back to the script; its outcome comes later as an event.
 */
#include "protocol/account.h"

#include "core/events.h"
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

// Gives both values or none, so a script that gets a name can rely on the id too.
lua::Results GetAccountData() {
    const std::optional<std::string> name = GetAccountName();
    const std::optional<int64_t> id = GetAccountID();
    if (!name || !id) return {};
    // As text, because a number held as a double is exact only up to 2^53: 9007199254740993 would
    // become 9007199254740992.
    return {*name, std::to_string(*id)};
}

// Makes whoever is playing the service's account. The name stands in for a ticket.
void UpdateAccountData() {
    const std::optional<std::string> name = GetAccountName();
    const std::optional<int64_t> id = GetAccountID();
    // Leaves the service's present account whole when there is nothing to copy, rather than mixing
    // a new name with an old id.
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
            "as events of the account service.")
        .raisesLater("the account service", {GED_ZV_GET_ACCOUNT_SCCEED, GED_ZV_GET_ACCOUNT_FAILED});
    global.def("IsQuickLoginMode", "-> isQuickLogin", [] { return Service().IsQuickLoginMode(); })
        .describe(
            "Whether the game's own account channels log in with the device's quick-login account rather "
            "than the account service's; true at start.");
    // GetAccountData and UpdateAccountData look the account up at each call, so the mode has to be
    // set before they are called; a switch in between can change which account they see.
    global.def("SetQuickLoginMode", "isQuickLogin", [](bool on) { Service().SetQuickLoginMode(on); })
        .describe(
            "Chooses the device's quick-login account (true) or the account service's (false) for the "
            "logins that follow, for this run.");
    global.def("SaveAccountData", [] { Service().SaveAccountData(); })
        .describe(
            "Saves the account service's account (id, name, ticket) on the device, or saves none when it is "
            "not valid (IsAccountValid).");
    // Undoes an UpdateAccountData that was not saved, because the whole account is replaced.
    global.def("LoadAccountData", [] { Service().LoadAccountData(); })
        .describe(
            "Replaces the account service's account with the one that SaveAccountData saved; with nothing "
            "saved, the account is cleared.");
    global.def("IsAccountValid", "-> isValid", [] { return Service().IsAccountValid(); })
        .describe("Whether the account service's account has an id, a name and a ticket.");
    global.def("ClearAccountData", [] { Service().ClearAccountData(); })
        .describe("Forgets the account service's account for this run; the saved one stays until SaveAccountData.");
    global.def<UpdateAccountData>("UpdateAccountData")
        .describe(
            "Makes the login account (GetAccountData) the account service's, its name standing for the "
            "ticket too; nothing while there is no login account.");
    global.def<GetAccountData>("GetAccountData", "-> name, accountId")
        .describe(
            "The account that logging in uses, by channel and quick-login mode: its name and its 64-bit id "
            "as a decimal text. Nothing while the channel, the device and the account service have none.");
    // Shares its function with the binding above, so a change to GetAccountData reaches callers of
    // both names.
    global.def<GetAccountData>("GetFaceBookAccountData", "-> name, accountId")
        .describe("The same two texts as GetAccountData.");
    global.def<GetAccountPlatform>("GetAccountPlatform", "-> platformId")
        .describe(
            "The channel's account platform, which decides how the game logs in: the channel that the Java "
            "side names at start, as it stood when the game first asked for it.");

    // Taken as a number and compared here because Lua counts 0 as true: read as a boolean, a flag
    // of 0 would bind instead of undoing. 2 and -1 bind as 1 does.
    global.def("ReqBindPlatAccount", "bindFlag", [](int32_t bind) { ReqBindPlatAccount(bind != 0); })
        .describe(
            "Asks the server to bind the player to the account service's account (any bindFlag but 0) or to "
            "undo the binding (0); GED_ZV_ACCOUNT_BIND_SCCEED or GED_ZV_ACCOUNT_BIND_BREAK_OFF follows.")
        .sends({PktCS_ReqBindPlatAccount::kId});
    // The server id is read when the script calls, not at registration, so SaveEverLoginedServerID
    // has to come first.
    global.def("AccountBindSuccessSetDocument", [] { AccountBindSuccessSetDocument(ServerList().getLoginServerID()); })
        .describe(
            "After a binding has succeeded, moves the player's saved documents on the device to the bound "
            "account, for the server that SaveEverLoginedServerID named.");
    global.def<RequestActiveCDKEY>("RequestActiveCDKEY", "code")
        .sends({PktCS_ReqActiveCodeAward::kId})
        .describe("Sends a gift code (1 to 32 bytes) for the server to check.");
    global.def<SendGM>("SendGM", "command")
        .describe(
            "Sends a game-master command of up to 51 bytes to the server; at its answer the game logs in again. "
            "\"newcomer\" sends nothing and sets the tutorial step to 1.")
        .sends({PktCS_ReqGMCommand::kId});
}

}  // namespace tavimor
