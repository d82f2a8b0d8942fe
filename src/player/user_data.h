#pragma once

#include "player/player_data.h"
#include "protocol/user_data.h"

namespace tavimor {

// The player's own record, as the server sends it. It outlives a reset, so the screens have something to show until the
// next one comes.
class UserData : public PlayerComponent {
public:
    void Reset() override { isEvaluted = 0; }

    void SetUserInfo(UserInfo info);
    bool IsSelf(int64_t id) const { return static_cast<uint64_t>(id) == userInfo.userId; }

    UserInfo userInfo;
    bool hasArrived = false;  // Whether the server has sent a record since the game was started.
    int32_t isEvaluted = 0;   // Once the player has rated the game, a record that lags behind does not undo it.
};

// For reading, and for patching in place.
inline UserInfo& GetUserInfo() { return Player<UserData>().userInfo; }

// The record's counter for one of the social network's kinds of sharing; null for an unknown kind.
uint8_t* FindShareCount(int32_t type);

// Asks for the whole record, and for the stamina with it.
void RequestUserInfo();
void RequestPlayerSimpleValues(SimpleValueType type);

}  // namespace tavimor
