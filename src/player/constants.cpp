#include "player/constants.h"

#include "player/requests.h"
#include "protocol/constants.h"

namespace tavimor {

// Scripts read zeros before the first answer, not the record's marks for "none".
std::array<ForceAwardInfo, 4> ServerConstants::NoInviteOffers() {
    std::array<ForceAwardInfo, 4> offers;
    offers.fill({0, 0, 0, 0, 0, 0});
    return offers;
}

void ReqConstDataInfo() { SendRequest<PktCS_ReqDynamicInfo>(); }

}  // namespace tavimor
