/*
 * Tracks which invite prizes are drawn and sends the programme's requests. The state is one bit
 * per prize id: InviteFriendTaskListInfoInit overwrites all of them from a status set, the single
 * setter marks one.
 */
#include "player/invitations.h"

#include "base/numbers.h"
#include "player/requests.h"

namespace tavimor {

int32_t Invitations::GetInviteFriendNum(int32_t type) const {
    const uint32_t* count = ElementAt(counts, type);
    return count ? static_cast<int32_t>(*count) : 0;
}

InvitePrizeState Invitations::GetInvitePrizeStatusWithID(int32_t id) const {
    // The range test comes first because the bitset's operator[] does not check its index.
    const bool open = id >= 0 && id < CountOf(drawnPrizes) && !drawnPrizes[id];
    return open ? InvitePrizeState::NotDrawn : InvitePrizeState::Drawn;
}

void Invitations::SetInvitePrizeStatusCompleteWithID(int32_t id) {
    if (id >= 0 && id < CountOf(drawnPrizes)) drawnPrizes.set(id);
}

void Invitations::InviteFriendTaskListInfoInit(const InvitePrizeStatus& status) {
    for (uint32_t id = 0; id < InvitePrizeStatus::kPrizes; ++id)
        drawnPrizes[id] = status.GetDrawStatusByID(id) == static_cast<int32_t>(InvitePrizeState::Drawn);
}

int32_t InvitePrizeStatus::GetDrawStatusByID(uint32_t id) const {
    if (id >= kPrizes) return -1;
    // Id 10 lies in byte 10 / 8 = 1 at bit 10 % 8 = 2; the shift binds tighter than the &.
    const bool drawn = (bits[id / 8] >> (id % 8) & 1) != 0;
    return static_cast<int32_t>(drawn ? InvitePrizeState::Drawn : InvitePrizeState::NotDrawn);
}

void RequestInviteFriendInfo() { SendRequest<PktCS_ReqInviteFriendInfo>(); }

void RequestInviteFriendWithUserID(int32_t userId) {
    PktCS_ReqInvitePrize request;
    request.invite_user_id = userId;
    SendRequest(request);
}

// Sends the packet of RequestInviteFriendWithUserID with invite_user_id left at its default.
void RequestInvitePrizeWithPrizeID(int32_t) { SendRequest<PktCS_ReqInvitePrize>(); }

}  // namespace tavimor
