#include "protocol/friends.h"

#include "protocol/mail.h"
#include "server/features/features.h"

// The player is alone on this server: no friends, and one mail of welcome.
namespace tavimor::server {
namespace {

template <class Request, class Answer>
void Succeed(Account&, const Request&, Answer& answer) {
    answer.result = 0;
}

void SendMailBox(Account&, const PktCS_ReqEmailMsgInfo&, PktSC_AckEmailMsgInfo& answer) {
    answer.list_flag = answer.kListsFollow;
    answer.system_mails = {{.mail_id = {1, 0}, .text = "Welcome to Tavimor!"}};
}

}  // namespace

void ServeFriends(GameServer& server) {
    server.On(Succeed<PktCS_ReqFriendInfo, PktSC_AckFriendInfo>);
    server.On(Succeed<PktCS_ReqAddFriendList, PktSC_AckAddFriendList>);
    server.On(Succeed<PktCS_ReqCombatInvite, PktSC_AckCombatInvite>);
    server.On(Succeed<PktCS_ReqInviteFriendInfo, PktSC_AckInviteFriendInfo>);
    server.On(SendMailBox);
}

}  // namespace tavimor::server
