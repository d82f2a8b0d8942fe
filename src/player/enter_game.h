#pragma once

#include <cstdint>
#include <span>

// What a login sets going across all the features.
namespace tavimor {

// Resets the model and asks the server for everything in it.
void RequestPlayerData();
// The messages that RequestPlayerData sends, in the order that it sends them.
std::span<const int> PlayerDataRequests();

// Opens the documents of the account on that server, and has the features read theirs.
void InitPlayerDocument(int32_t loginServerId);
// Carries what the device has kept for the player over to the account that was just bound.
void AccountBindSuccessSetDocument(int32_t loginServerId);

}  // namespace tavimor
