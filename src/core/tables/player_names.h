#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::PlayerNames: the pieces of the names that the game proposes to a new player.
inline constexpr TableColumns kPlayerNames{
    "by id, on each call: a random id below 263 for the family name, another below 1891 for the given name",
    {
        {0, "id", kInt, "the row's id"},
        {1, "familyName", kString, "a family name, which comes first; a missing row gives \"\"", "GetRandomUserName"},
        {2, "givenName", kString, "a given name, which follows", "GetRandomUserName"},
    }};

}  // namespace tavimor
