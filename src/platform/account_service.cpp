#include "platform/account_service.h"

#include "base/json.h"
#include "base/log.h"
#include "core/events.h"
#include "platform/feed.h"
#include "player/account_manager.h"
#include "player/identity.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

// Any other result is the service's own reason for a refusal.
enum AccountResult { kUnusableAnswer = -2, kMissingText = -1, kAccepted = 1 };

int TakeAccount(std::string_view answer) {
    const std::optional<Json::Value> object = ParseJsonObject(answer);
    if (!object) return kUnusableAnswer;
    const Json::Value result = object->get("result", 0);
    if (!result.isInt()) return kUnusableAnswer;
    if (result.asInt() != kAccepted) return result.asInt();

    const Json::Value id = object->get("userid", 0);
    const Json::Value name = object->get("username", "");
    const Json::Value ticket = object->get("authticket", "");
    if (!id.isInt64() || !name.isString() || !ticket.isString()) return kUnusableAnswer;

    ZVAccountManager& account = *ZVAccountManager::shared();
    account.ClearAccountData();
    account.SetAccountID(id.asInt64());
    account.SetAccountName(name.asString());
    account.SetAuthTicket(ticket.asString());
    LogInfo("InitAccountInfo:: m_nAccountID = {}", account.GetAccountID());
    return kAccepted;
}

void OnAnswer(const CCurlRequest& request) {
    if (!request.IsRequestSucceed()) {
        const int status = request.GetResponseCode();
        return RaiseEvent<GED_ZV_GET_ACCOUNT_FAILED>(status != 0 ? std::to_string(status) : request.GetError());
    }
    const int result = TakeAccount(request.GetRecvBuffer());
    result == kAccepted ? RaiseEvent<GED_ZV_GET_ACCOUNT_SCCEED>() : RaiseEvent<GED_ZV_GET_ACCOUNT_FAILED>(result);
}

}  // namespace

void RequestAccountData(std::optional<std::string_view> name, std::optional<std::string_view> password,
                        std::optional<std::string_view> serviceUrl) {
    if (!name || !password || !serviceUrl) return RaiseEvent<GED_ZV_GET_ACCOUNT_FAILED>(kMissingText);
    // The service takes the password in the path, so this address must never be logged.
    AddRequestByUrl(fmt::format("{}/{}/{}/{}", *serviceUrl, PercentEncode(*name), PercentEncode(*password),
                                PercentEncode(GetDefaultAccount())),
                    OnAnswer);
}

}  // namespace tavimor
