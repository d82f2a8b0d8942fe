#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor {

// The defaults are what scripts read for a server that is not in the list.
struct sGameServerInfo {
    int32_t id = 0;
    std::string name;
    std::string address;
    std::string bulletinUrl;
    int32_t port = 0;
    int32_t status = 4;
    int32_t order = 0;
    int32_t weight = 0;
    bool enabled = false;
};

// The feed that lists the game servers and the addresses of all the other web services. Lives as long as the process;
// main thread only.
class CZVPlatformServerInfo {
public:
    static CZVPlatformServerInfo* sharedInfo();

    // Tries six times. Only a request made at the game's start reports that it has given up.
    void RequestPlatformServerInfo(bool fromGameStart);
    // Sees each such request as it is made, and not the attempts that follow a failure.
    void SetRequestObserver(std::function<void()> observer) { requestObserver_ = std::move(observer); }

    int32_t GetGameServerNum() const { return static_cast<int32_t>(servers_.size()); }
    sGameServerInfo GetGameServerInfoByIndex(int32_t index) const;
    // -1 for an unknown id.
    int32_t GetServerIndexByID(int32_t id) const;
    sGameServerInfo GetLoginServer() const { return GetGameServerInfoByIndex(GetServerIndexByID(loginServerId_)); }
    // Empty while the server chosen in this run is not in the list.
    std::string GetPlayerServerName() const { return GetLoginServer().name; }

    // Empty for an unknown key.
    std::string GetGameUrlByKey(std::string_view key) const;
    // The keys of the addresses, in the order in which the feed gives them.
    static std::span<const std::string_view> GameUrlKeys();
    const std::string& GetGameId() const { return gameId_; }

    // Forgets the servers and the addresses, so that the next feed brings its own addresses.
    void ClearGameServerInfo();

    // The server chosen in this run.
    int32_t getLoginServerID() const { return loginServerId_; }
    void setLoginServerID(int32_t id) { loginServerId_ = id; }
    // The server chosen last on this device; 0 for none.
    static int32_t GetEverLoginedServerID();
    static void SaveEverLoginedServerID(int32_t id);

private:
    void Request(bool fromGameStart, int attempt);
    bool InitPlatformServerInfoWithData(std::string_view document);

    std::vector<sGameServerInfo> servers_;
    std::vector<std::string> urls_;
    std::string gameId_;
    int32_t loginServerId_ = -1;
    std::function<void()> requestObserver_;
};

inline CZVPlatformServerInfo& ServerList() { return *CZVPlatformServerInfo::sharedInfo(); }

}  // namespace tavimor
