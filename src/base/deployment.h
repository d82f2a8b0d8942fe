#pragma once

#include <string>

namespace tavimor {

// What differs from one installation of the game to the next. Set before the game starts, and only read afterwards.
struct Deployment {
    static Deployment& Shared() {
        static auto& deployment = *new Deployment;
        return deployment;
    }

    std::string defaultServer = "127.0.0.1";
    // Every game account is registered with this password, so the server expects it.
    std::string accountPassword = "******";
};

}  // namespace tavimor
