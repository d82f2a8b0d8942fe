/*
 * Checks a chosen player name and makes up random ones from two independently drawn rows of the
 * name table.
 */
#include "player/names.h"

#include <random>

#include "base/clock.h"
#include "base/log.h"
#include "core/game_tables.h"
#include "core/tables/player_names.h"
#include "protocol/ids.h"

namespace tavimor {
namespace {

constexpr int kFamilyNameCount = 263;
constexpr int kGivenNameCount = 1891;

}  // namespace

bool CheckUserName(std::string_view name) {
    // The length is in bytes and must stay below kNameSize. An empty name fails the space test,
    // since nothing is found in it.
    return name.size() < kNameSize && name.find_first_not_of(' ') != name.npos &&
           name.find_first_of("'\",\\\a\b\f\n\r\t\v") == name.npos;
}

std::string GetRandomUserName() {
    // Seeded with whole seconds, so calls within the same second give the same name.
    std::mt19937 random(static_cast<uint32_t>(WallSeconds()));
    const int family = static_cast<int>(random() % kFamilyNameCount);
    const int given = static_cast<int>(random() % kGivenNameCount);
    LogInfo("PlayerName  {}||{}", family, given);
    return std::string(FindRow(Table::PlayerNames, family).Text(kPlayerNames["familyName"]))
        .append(FindRow(Table::PlayerNames, given).Text(kPlayerNames["givenName"]));
}

}  // namespace tavimor
