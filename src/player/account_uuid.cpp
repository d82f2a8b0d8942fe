/*
 * Makes random uuids and converts them between bytes and text with libuuid.
 */
#include "player/account_uuid.h"

#include <uuid/uuid.h>

namespace tavimor {

std::string NewUuidText() {
    account_t uuid;
    uuid_generate_random(uuid.data());
    return UuidText(uuid);
}

std::string UuidText(const account_t& uuid) {
    // Holds 36 characters and the closing zero.
    char text[UUID_STR_LEN];
    uuid_unparse_lower(uuid.data(), text);
    return text;
}

std::optional<account_t> ParseUuid(const std::string& text) {
    account_t uuid;
    // uuid_parse returns 0 on success.
    if (uuid_parse(text.c_str(), uuid.data()) != 0) return std::nullopt;
    return uuid;
}

}  // namespace tavimor
