#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// What the Java side tells the game about its channel and its logins, and what it asks back. Texts are UTF-8. A text
// that is refused is not logged, because it may hold a token. Main thread only.
namespace tavimor {

// Fills the channel settings from a JSON object. After a refusal, the settings before the faulty one are taken.
bool SetPlatformInfo(std::string_view json);

// Takes a login at the channel's platform, whole or not at all. Another user than before goes back to the login screen.
bool TakePlatformLogin(std::string_view json);

void TakeFacebookLogin(int32_t result, int64_t accountId, const std::string& accountName, std::string ticket);

// The JSON object that the channels' own kits are given.
std::string GetGameData();

}  // namespace tavimor
