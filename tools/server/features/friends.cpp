/*
 * Reports success for four friend requests through one template and sets nothing else. No state is
 * kept, so adding a friend succeeds without changing what a later request gets.
 */
#include "protocol/friends.h"

#include "server/features/features.h"

// The player is alone on this server.
namespace tavimor::server {
namespace {

template <class Request, class Answer>
void Succeed(Account&, const Request&, Answer& answer) {
    answer.result = 0;
}

}  // namespace

void ServeFriends(GameServer& server) {
    server.On(Succeed<PktCS_ReqFriendInfo, PktSC_AckFriendInfo>);
    server.On(Succeed<PktCS_ReqAddFriendList, PktSC_AckAddFriendList>);
    server.On(Succeed<PktCS_ReqCombatInvite, PktSC_AckCombatInvite>);
    server.On(Succeed<PktCS_ReqInviteFriendInfo, PktSC_AckInviteFriendInfo>);
}

}  // namespace tavimor::server
