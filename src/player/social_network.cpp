/*
 * Turns calls about the social network into server requests, and passes friend lookups on to the
 * Java side.
 */
#include "player/social_network.h"

#include "base/log.h"
#include "base/text.h"
#include "base/value_cast.h"
#include "core/channel_settings.h"
#include "core/java_calls.h"
#include "player/account_manager.h"
#include "player/requests.h"
#include "protocol/account.h"
#include "protocol/dungeons.h"
#include "protocol/friends.h"

namespace tavimor {

void RequestFaceBookFriend(std::string_view ids) {
    std::vector<std::string> pieces;
    CMethod::splitString(ids, pieces, ',');
    PktCS_ReqFBFriendsSync request;
    for (const std::string& piece : pieces) {
        const int64_t id = CValueCast::strToInt64(piece);
        // Once the request is full, the remaining ids are skipped and not logged either.
        if (id <= 0 || request.fb_friend_ids.size() == request.kMaxIds) continue;
        request.fb_friend_ids.push_back(id);
        LogInfo("social-network friend {}", id);
    }
    // Goes out even when no id was accepted, with an empty list.
    SendRequest(request);
}

std::string GetFBFriendInfo(int64_t id, const std::string& field) {
    // Id 0 is answered here, without a call into Java.
    return id == 0 ? std::string() : getFacebookFriendInfoJNI(id, field);
}

void RequestFaceBookShare() { SendRequest<PktCS_ReqShareNodeRank>(); }

void ReqBindFaceBookAccount() {
    PktCS_ReqBindFB request;
    // The platform comes from the channel settings and the id from the account manager, so both
    // must be set before this is called.
    request.business_platform = Channel().TARGET_BUSINESS_PLATFORM;
    request.account_id = ZVAccountManager::shared()->GetAccountID();
    SendRequest(request);
}

}  // namespace tavimor
