#pragma once

#include <string>

namespace tavimor {

// Holds the device's token for push notifications, which the server is told at login. Main thread only.
class ZVPushEventManager {
public:
    static ZVPushEventManager* shared() {
        static auto* const manager = new ZVPushEventManager;
        return manager;
    }

    const std::string& getDeviceToken() const { return token_; }
    void setDeviceToken(std::string token) { token_ = std::move(token); }
    // For a push provider's kit, which hands over a C text. Null keeps the token.
    void saveProviderDeviceToken(const char* token) {
        if (token) token_ = token;
    }

private:
    std::string token_;
};

}  // namespace tavimor
