/*
 * Small rules that the kinds of PvP fight share: the order of helpers, the request for them and
 * the limit on visible defeats.
 */
#include "player/pvp.h"

#include <algorithm>
#include <tuple>

#include "base/console.h"
#include "player/friends.h"
#include "player/requests.h"
#include "player/user_data.h"

namespace tavimor {

void Pvp::Reset() {
    nearbyHelpers.pickedName.clear();
    nearbyHelpersArrivalTime = 0;
}

bool compare_helper_card(const PvpHelperInfo& a, const PvpHelperInfo& b) {
    // Swapping a and b gives the descending order; equal pairs yield false, as sorting needs.
    return std::tie(a.value2, a.value1) > std::tie(b.value2, b.value1);
}

void RequestPvpHelpers(PvpHelperKind kind) {
    PktCS_ReqPvpHelpers request;
    request.kind = kind;
    SendRequest(request);
    RequestGetFriendInfo();
}

int32_t VisibleDefeats(int32_t records) {
    constexpr int32_t kShownWithoutVip = 3;
    // At VIP level 0, 8 records become 3, while 2 stay 2.
    return GetUserInfo().vipLevel == 0 ? std::min(records, kShownWithoutVip) : records;
}

void PrintInvalidUser() { PrintLine("invalid user"); }

}  // namespace tavimor
