#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavimor {

// What differs from one installation of the game to the next. Set before the game starts, and only read afterwards.
// As a file it is a JSON object of texts, named like the members; any may be left out.
struct Deployment {
    static Deployment& Shared();

    // Nothing, with the reason, for anything but such an object.
    static std::optional<Deployment> FromJson(std::string_view text, std::string& error);
    std::string ToJson() const;

    // What the Java side tells the library about its channel.
    std::string mainChannelId = "200300000";
    std::string subChannelId;
    std::string apkType = "1";

    // Ends in its query, such as "/api/getgameinformation.aspx?gameid=51".
    std::string gameInfoUrl;
    std::string defaultServer = "127.0.0.1";
    std::string payUrl;
    std::string gashPlusPayUrl;
    std::string payCheckHost;

    // Secrets, which never reach the log.
    std::string appId;
    std::string appKey;
    std::string privateKey;
    std::string paySignKey;
    // Every game account is registered with this password, so the server expects it.
    std::string accountPassword = "******";
};

}  // namespace tavimor
