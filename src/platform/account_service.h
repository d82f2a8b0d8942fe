#pragma once

#include <optional>
#include <string_view>

namespace tavimor {

// Logs in at the game's own account service. The account goes to ZVAccountManager, unsaved, and the outcome to the
// scripts as GED_ZV_GET_ACCOUNT_SCCEED or GED_ZV_GET_ACCOUNT_FAILED. A missing text is such a failure.
void RequestAccountData(std::optional<std::string_view> name, std::optional<std::string_view> password,
                        std::optional<std::string_view> serviceUrl);

}  // namespace tavimor
