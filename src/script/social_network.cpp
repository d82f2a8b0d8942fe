#include "player/social_network.h"

#include "base/value_cast.h"
#include "engine/lua/script_class.h"
#include "platform/friend_pictures.h"
#include "protocol/account.h"
#include "protocol/dungeons.h"

namespace tavimor {
namespace {

// Every field is taken for the address of a picture; the result is the name of the file that it will be saved in.
std::string FetchFriendPicture(const std::string& friendId, const std::string& field) {
    return RequestHttpImage(GetFBFriendInfo(CValueCast::strToInt64(friendId), field));
}

}  // namespace

void RegisterSocialNetworkFunctions(ScriptClass& global) {
    global.def<FetchFriendPicture>("GetFBFriendInfo", "friendId, field -> fileName");
    global.def<RequestFaceBookShare>("RequestFacebookShare")
        .sends({PktCS_ReqShareNodeRank::kId})
        .describe(
            "Tells the server that the player shared a dungeon ranking on the social network, which may bring a "
            "reward.");
    global.def<ReqBindFaceBookAccount>("ReqBindFaceBookAccount").sends({PktCS_ReqBindFB::kId});
}

}  // namespace tavimor
