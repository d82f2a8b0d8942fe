#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/nearby.h"

namespace tavimor {

// The players around a position, and the robberies between the player and such players.
class Nearby : public PlayerComponent {
public:
    void Reset() override;

    // The index in `users`, or -1.
    int32_t GetLBSFriendIndexById(int64_t userId) const;

    Coordinate position{0, 0};  // as the device reported it last
    std::vector<NearbyUserInfo> users;
    std::vector<RobRecord> robOtherList;
    std::vector<RobRecord> beRobbedList;
};

// Both empty the list, which the answer fills again: around the player, or around a place picked on the map.
void GetNearbyUser();
void GetSelectNearbyUser(Coordinate place);

// Tells the server where the player is.
void SetPlayerLoc(double latitude, double longitude);

void RequestRobRecord();

// Scripts and the server share these numbers.
enum class NearbyFightMode : int32_t { Attack = 1, Revenge, RevengeWithHelper };

// Sends nothing unless the player is in the list. User ids pass through 32 bits here.
void StartLBSPvP(int32_t userId);
// Without a helper his id is -1.
void StartLBSPvPFight(NearbyFightMode mode, const RobRecord& robbery, int32_t helperId);

}  // namespace tavimor
