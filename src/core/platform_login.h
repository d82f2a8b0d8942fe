#pragma once

#include <string>

namespace tavimor {

// The player's login at the channel's own platform. The texts are UTF-8, as the Java side gives them. Main thread only.
struct PlatformLoginInfo {
    bool loggedIn = false;
    std::string userId;
    std::string userName;
    std::string nickName;
    std::string session;
    std::string authorizationCode;
    std::string accessToken;
};

inline PlatformLoginInfo& PlatformLogin() {
    static auto& login = *new PlatformLoginInfo;
    return login;
}

}  // namespace tavimor
