/*
 * Gives every player the same two system mails and pays out their gifts. The Mailbox is made with
 * both mails when either handler first asks for it. A collected mail stays in the list with
 * attach_pending at 0, which keeps its gift from being paid twice.
 */
#include "protocol/mail.h"

#include "base/lists.h"
#include "server/features/features.h"

namespace tavimor::server {
namespace {

enum GiftKind : uint8_t { kDiamonds = 51, kGold = 58 };

SystemEmailData Gift(uint32_t id, const char* text, GiftKind kind, int32_t count) {
    return {.mail_id = {id, 0}, .text = text, .attach_pending = 1, .attach_kind = kind, .attach_count = count};
}

struct Mailbox {
    std::vector<SystemEmailData> mails{Gift(1, "Welcome to Tavimor!", kGold, 1000),
                                       Gift(2, "A little something", kDiamonds, 50)};
};

void SendMails(Account& account, const PktCS_ReqEmailMsgInfo&, PktSC_AckEmailMsgInfo& answer) {
    answer.list_flag = answer.kListsFollow;
    answer.system_mails = account.State<Mailbox>().mails;
}

void CollectGift(Account& account, const PktCS_ReqDrawEmailInfo& request, PktSC_AckDrawEmailInfo& answer) {
    SystemEmailData* mail = FindBy(account.State<Mailbox>().mails, &SystemEmailData::mail_id, request.mail_id);
    // An unknown mail or a gift already taken changes no balance and leaves the result as the
    // answer was made.
    if (!mail || !mail->attach_pending) return;
    mail->attach_pending = 0;
    // A reference to the balance itself, so the addition below reaches the account. Kinds other
    // than kGold go to the diamonds.
    int32_t& total = mail->attach_kind == kGold ? account.info.golds : account.info.diamonds;
    total += mail->attach_count;

    answer.result = 0;
    answer.mail_kind = MailKind::System;
    answer.mail_id = mail->mail_id;
    answer.gift_kind = mail->attach_kind;
    // The new balance, not the size of the gift: 500 diamonds and a gift of 50 send 550.
    answer.gift_value = total;
}

}  // namespace

void ServeMail(GameServer& server) {
    server.On(SendMails);
    server.On(CollectGift);
}

}  // namespace tavimor::server
