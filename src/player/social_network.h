#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The player's account and friends on the social network.
namespace tavimor {

// Tells the server the positive ids of a comma-separated list, as many as the request holds.
void RequestFaceBookFriend(std::string_view ids);
// Asks the Java side; empty for id 0.
std::string GetFBFriendInfo(int64_t id, const std::string& field);
// Reports that a dungeon ranking was shared.
void RequestFaceBookShare();
void ReqBindFaceBookAccount();

}  // namespace tavimor
