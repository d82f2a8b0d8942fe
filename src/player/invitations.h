#pragma once

#include <array>
#include <bitset>

#include "player/player_data.h"
#include "protocol/friends.h"

namespace tavimor {

// Scripts see these numbers.
enum class InvitePrizeState { NotDrawn = 1, Drawn };

// The programme that rewards bringing new players into the game.
class Invitations : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // 0 for an unknown type.
    int32_t GetInviteFriendNum(int32_t type) const;
    // An unknown prize counts as drawn.
    InvitePrizeState GetInvitePrizeStatusWithID(int32_t id) const;

    std::array<uint32_t, 16> counts{};  // of invited friends, by invite type
    int32_t totalCount = 0;
    // No answer fills these two.
    std::bitset<256> drawnPrizes;
    ByInvitePrize invitePrize;
};

void RequestInviteFriendInfo();
// Names the player who brought this one in.
void RequestInviteFriendWithUserID(int32_t userId);
// The request has no field for the prize: the server chooses it.
void RequestInvitePrizeWithPrizeID(int32_t prizeId);

}  // namespace tavimor
