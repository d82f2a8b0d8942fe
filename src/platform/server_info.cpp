/*
 * Fetches the feed that lists the game servers and the other services' addresses, and answers
 * lookups in it. A public request tells the observer and starts the first attempt; a failure
 * starts the next until the limit is reached. An accepted document puts the new servers in place
 * before the success event goes out. The feed's own address comes from the channel settings, so
 * these must be filled first, and the help, price and tips feeds in turn get their addresses here
 * by key.
 */
#include "platform/server_info.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/numbers.h"
#include "core/channel_settings.h"
#include "core/events.h"
#include "engine/system/stored_settings.h"
#include "platform/feed.h"
#include "player/client_version.h"
#include "resources/curl_request.h"

namespace tavimor {
namespace {

constexpr int kMaxAttempts = 6;
constexpr const char* kIndicator = "RequestServerAddress";
constexpr const char* kLastServerKey = "EverLoginedServer";

// The feed does not name its addresses: their position says what they are.
constexpr std::array<std::string_view, 20> kUrlKeys{
    "Announcement",    "ExchangeRateList", "DataDefault",    "Help",      "Faq",      "Guide",
    "GetAccount",      "Register",         "ForgetCode",     "ExCashier", "BankCard", "MoreGame",
    "AppReceipts",     "FaceBookImg",      "FaceBookUpdate", "Update",    "FunsClub", "FeedBack",
    "OfficialWebsite", "UpdateResServer"};

std::string FeedUrl() {
    const ChannelSettings& channel = Channel();
    // The parameters are joined on with &, so the configured address must already hold a query.
    std::string url = fmt::format("{}&version={}&channelid={}", channel.kPLATFORM_SERVER_ADDRESS, GetClientVersion(),
                                  channel.TARGET_BUSINESS_PLATFORM);
    if (!channel.TARGET_BUSINESS_SUB_PLATFORM.empty())
        url += "&childchannelid=" + PercentEncode(channel.TARGET_BUSINESS_SUB_PLATFORM);
    return url;
}

// What an entry holds for the elements that the feed leaves out.
sGameServerInfo BlankEntry() {
    sGameServerInfo server;
    // A server that is listed without a status reads 0, while one that is not listed at all reads
    // the struct's default of 4.
    server.id = server.port = server.order = server.weight = -1;
    server.status = 0;
    return server;
}

void ReadServerField(const FeedElement& element, sGameServerInfo& server) {
    element.Take("GameServerId", server.id);
    element.TakeAsGbk("GameServerName", server.name);
    element.Take("GameServerIp", server.address);
    element.Take("GameServerUrl", server.bulletinUrl);
    element.Take("Port", server.port);
    element.Take("Status", server.status);
    element.Take("Order", server.order);
    element.Take("Weight", server.weight);
    element.Take("Enable", server.enabled);
}

}  // namespace

CZVPlatformServerInfo* CZVPlatformServerInfo::sharedInfo() {
    static auto* const info = new CZVPlatformServerInfo;
    return info;
}

void CZVPlatformServerInfo::RequestPlatformServerInfo(bool fromGameStart) {
    if (requestObserver_) requestObserver_();
    Request(fromGameStart, 1);
}

void CZVPlatformServerInfo::Request(bool fromGameStart, int attempt) {
    const auto take = [=, this](const std::string& document) {
        if (!InitPlatformServerInfoWithData(document)) return false;
        fromGameStart ? RaiseEvent<GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART>()
                      : RaiseEvent<GED_REQUEST_SERVERADDRESS_SUCCEED>();
        RaiseEvent<GED_CONNECT_CLOSE>(kIndicator);
        return true;
    };
    // Each attempt closes its own indicator, and the next one shows it again. A failure of attempt
    // 5 starts attempt 6; a failure of that ends the chain, since 6 < 6 is false.
    FetchFeed(FeedUrl(), take, [=, this] {
        RaiseEvent<GED_CONNECT_CLOSE>(kIndicator);
        if (attempt < kMaxAttempts)
            Request(fromGameStart, attempt + 1);
        else if (fromGameStart)
            RaiseEvent<GED_REQUEST_SERVERADDRESS_FAILED>();
    });
    RaiseEvent<GED_CONNECT_SHOW>(kIndicator);
}

bool CZVPlatformServerInfo::InitPlatformServerInfoWithData(std::string_view document) {
    std::vector<sGameServerInfo> servers;
    std::vector<std::string> urls;
    // Preset with the id held, so a feed without GameId keeps it.
    std::string gameId = gameId_;
    sGameServerInfo server = BlankEntry();
    const bool wellFormed = ReadFeed(document, "server list", [&](const FeedElement& element) {
        ReadServerField(element, server);
        element.Take("GameId", gameId);
        // An empty address is added too, because skipping one would shift all that follow to the
        // wrong key.
        if (element.name == "GameUrl") urls.push_back(element.text);
        if (element.name == "GameServerInfo") servers.push_back(std::exchange(server, BlankEntry()));
    });
    // Servers or addresses alone are enough, so a feed with addresses only empties the server
    // list.
    if (!wellFormed || (servers.empty() && urls.empty())) return false;

    servers_ = std::move(servers);
    gameId_ = std::move(gameId);
    if (urls_.empty()) urls_ = std::move(urls);  // The first addresses hold for the whole run.
    return true;
}

// The game id and the server chosen in this run are kept. Until the next feed is taken, lookups by
// key give an empty address.
void CZVPlatformServerInfo::ClearGameServerInfo() {
    servers_.clear();
    urls_.clear();
}

sGameServerInfo CZVPlatformServerInfo::GetGameServerInfoByIndex(int32_t index) const {
    const sGameServerInfo* server = ElementAt(servers_, index);
    return server ? *server : sGameServerInfo();
}

int32_t CZVPlatformServerInfo::GetServerIndexByID(int32_t id) const {
    const auto found =
        std::find_if(servers_.begin(), servers_.end(), [id](const auto& server) { return server.id == id; });
    // With duplicate ids the first one counts. GetLoginServer passes the -1 on as an index, and
    // gets the struct's defaults for it.
    return found == servers_.end() ? -1 : static_cast<int32_t>(found - servers_.begin());
}

std::string CZVPlatformServerInfo::GetGameUrlByKey(std::string_view key) const {
    const auto found = std::find(kUrlKeys.begin(), kUrlKeys.end(), key);
    const std::string* url = ElementAt(urls_, found - kUrlKeys.begin());
    // "Help" is at position 3 and so takes the fourth address. An unknown key gives position 20,
    // which a feed with 21 addresses would fill, hence the check of found as well.
    return found != kUrlKeys.end() && url ? *url : "";
}

std::span<const std::string_view> CZVPlatformServerInfo::GameUrlKeys() { return kUrlKeys; }

// GetGameData and GetPayUrl send this stored id, not the one that setLoginServerID sets.
int32_t CZVPlatformServerInfo::GetEverLoginedServerID() {
    return engine::StoredSettings::shared().getInt(kLastServerKey);
}

void CZVPlatformServerInfo::SaveEverLoginedServerID(int32_t id) {
    engine::StoredSettings::shared().setInt(kLastServerKey, id);
    engine::StoredSettings::shared().flush();
}

}  // namespace tavimor
