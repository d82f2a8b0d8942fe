#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Who is playing. On the game's own channels that is an account of the account service or, in quick-login mode, the
// device; on any other it is the user of the channel's platform. Main thread only.
namespace tavimor {

// The channel's account platform, as it was when this was first asked.
int32_t GetAccountPlatform();
bool HasOwnAccountService();

// Nothing while there is no account to log in with.
std::optional<int64_t> GetAccountID();
std::optional<std::string> GetAccountName();

// The name of the device's quick-login account: a uuid, made up and saved the first time.
std::string GetDefaultAccount();
void SetDefaultAccount(std::string account);

// The device's address. The Java side is asked until it gives one.
const std::string& GetMac();

// Forgets the platform, the default account and the address, so that the next use asks for them anew, as tests need
// between them.
void ForgetIdentity();

}  // namespace tavimor
