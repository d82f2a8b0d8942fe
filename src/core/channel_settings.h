#pragma once

#include <cstdint>
#include <string>

namespace tavimor {

// The game's number at its maker's services.
constexpr int32_t kGameId = 51;

// The number of the language that the game is built in.
constexpr int32_t TARGET_LANGUAGE = 0;

// The channels whose players log in with the game's own account service.
constexpr int32_t kMainChannel = 200300000;
constexpr int32_t kGashPlusChannel = 200301800;
constexpr int32_t kThirdOwnChannel = 200301900;

// The distribution channel that the app was built for, as the Java side says before the game starts. Main thread only.
struct ChannelSettings {
    int32_t TARGET_BUSINESS_PLATFORM = 0;
    int32_t TARGET_ACCOUNT_PLATFORM = 0;
    std::string TARGET_BUSINESS_SUB_PLATFORM;
    std::string PACKAGE_TYPE = "2";
    std::string kPLATFORM_SERVER_ADDRESS;

    // Only some channels have these.
    int32_t PLATFORM_ID = 0;
    std::string kPP_AppId;
    std::string kPP_AppKey;
    std::string PAY_URL;
    std::string TAVIMOR_CHANNEL_ID;
};

inline ChannelSettings& Channel() {
    static auto& settings = *new ChannelSettings;
    return settings;
}

}  // namespace tavimor
