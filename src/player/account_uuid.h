#pragma once

#include <optional>
#include <string>

#include "protocol/login.h"

// An account's uuid travels as 16 bytes, and is kept as lower-case hyphenated text.
namespace tavimor {

std::string NewUuidText();
std::string UuidText(const account_t& uuid);
std::optional<account_t> ParseUuid(const std::string& text);

}  // namespace tavimor
