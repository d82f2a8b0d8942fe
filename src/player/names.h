#pragma once

#include <string>
#include <string_view>

// The name that a new player chooses.
namespace tavimor {

bool CheckUserName(std::string_view name);
// A family name and a given name from the table of player names.
std::string GetRandomUserName();

}  // namespace tavimor
