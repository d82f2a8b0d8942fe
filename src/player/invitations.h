#pragma once

#include <array>
#include <bitset>

#include "player/player_data.h"
#include "protocol/friends.h"

namespace tavimor {

// Scripts see these numbers.
enum class InvitePrizeState { NotDrawn = 1, Drawn };

// Which prizes have been drawn, a bit for each: bit (id mod 8) of byte (id div 8).
struct InvitePrizeStatus {
    static constexpr uint32_t kPrizes = 256;

    // -1 for an id beyond the set, else a value of InvitePrizeState.
    int32_t GetDrawStatusByID(uint32_t id) const;

    std::array<uint8_t, kPrizes / 8> bits{};
};

// The programme that rewards bringing new players into the game.
class Invitations : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // 0 for an unknown type.
    int32_t GetInviteFriendNum(int32_t type) const;
    // An unknown prize counts as drawn.
    InvitePrizeState GetInvitePrizeStatusWithID(int32_t id) const;
    // Both ignore an unknown prize.
    void SetInvitePrizeStatusCompleteWithID(int32_t id);
    void InviteFriendTaskListInfoInit(const InvitePrizeStatus& status);

    std::array<uint32_t, 16> counts{};  // of invited friends, by invite type
    int32_t totalCount = 0;
    // No answer fills these two.
    std::bitset<InvitePrizeStatus::kPrizes> drawnPrizes;
    ByInvitePrize invitePrize;
};

void RequestInviteFriendInfo();
// Names the player who brought this one in.
void RequestInviteFriendWithUserID(int32_t userId);
// The request has no field for the prize: the server chooses it.
void RequestInvitePrizeWithPrizeID(int32_t prizeId);

}  // namespace tavimor
