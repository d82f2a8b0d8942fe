/*
 * Holds the mail list with its local read marks and builds the mail requests. Replace refills the
 * list, rebuilds the display order and prunes the marks; later deletions and gift updates work by
 * mail id. The requests that act on a mail take its list index and send its id, and change nothing
 * in the box themselves. Read marks are kept apart from the mails, as a set of ids in an
 * account-scoped document.
 */
#include "player/mail.h"

#include <algorithm>

#include "base/lists.h"
#include "player/documents.h"
#include "player/requests.h"

namespace tavimor {
namespace {

// Despite its name, which is on players' devices, the group holds the mails that have been read.
DocumentData& ReadMarks() { return CUserDocument::Shared()->OpenGroup("USER_DOC_MAIL_UNREAD", DocumentScope::Account); }

}  // namespace

void MailBox::Replace(const PktSC_AckEmailMsgInfo& box) {
    mails_.clear();
    for (const sendMsgInfo& mail : box.player_mails) mails_.push_back({.kind = MailKind::Player, .friendMail = mail});
    for (const SystemEmailData& mail : box.system_mails)
        mails_.push_back({.kind = MailKind::System, .systemMail = mail});
    MailOrder();
    version_ = box.mail_version;
    // Must follow the refill: against an empty list IndexOf gives -1 for every id, and all marks
    // would go.
    std::erase_if(readIds_, [this](int64_t id) { return IndexOf(id) == -1; });
    WriteMailToFile();
}

void MailBox::DeleteMailWithId(email_id_t id) {
    if (EraseAt(mails_, IndexOf(id.toInt64()))) readIds_.erase(id.toInt64());
    // Erasing shifts the later indexes, so the order built from them has to be rebuilt.
    MailOrder();
}

void MailBox::UpdateMailGiftStateToTeceived(email_id_t id) {
    if (Mail* mail = ElementAt(mails_, IndexOf(id.toInt64()))) mail->systemMail.attach_pending = 0;
}

int32_t MailBox::GetUnreadMailCount() const {
    const auto isUnread = [this](const Mail& mail) { return !IsHaveReadMailInLocal(mail.Id()); };
    return static_cast<int32_t>(std::ranges::count_if(mails_, isUnread));
}

void MailBox::SaveReadMail(email_id_t id) {
    readIds_.insert(id.toInt64());
    WriteMailToFile();
}

// Call this before Replace, which prunes and writes the set in memory; the saved marks take the
// place of that set here.
void MailBox::ReadMailToFile() { readIds_ = ReadMarks().ReadIdKeys(); }

void MailBox::WriteMailToFile() const { ReadMarks().WriteIdKeys(readIds_); }

int32_t MailBox::IndexOf(int64_t id) const {
    const auto found = std::ranges::find(mails_, id, [](const Mail& mail) { return mail.Id().toInt64(); });
    return found == mails_.end() ? -1 : static_cast<int32_t>(found - mails_.begin());
}

void MailBox::MailOrder() {
    // The index breaks ties: send times 50, 20, 20 give the order 1, 2, 0.
    order_.Rebuild(mails_, [](const Mail& mail, int32_t index) { return std::pair(mail.SendTime(), index); });
}

void RequestGetFriendMail() {
    PktCS_ReqEmailMsgInfo request;
    request.mail_version = Player<MailBox>().GetMailVersion();
    SendRequest(request);
}

void SendMailToFriend(std::string_view text, int64_t receiverId) {
    PktCS_ReqSendEmailMsg request;
    request.send_kind = PktCS_ReqSendEmailMsg::Kind::PlayerMail;
    request.player_mail.receiver_id = receiverId;
    request.player_mail.text = text.substr(0, kMaxMailText);
    SendRequest(request);
}

void SendFeedbackToSystem(int32_t kind, std::string_view text, std::string_view longInfo, std::string_view shortInfo) {
    PktCS_ReqSendEmailMsg request;
    request.send_kind = PktCS_ReqSendEmailMsg::Kind::Feedback;
    request.feedback.feedback_kind = static_cast<int8_t>(kind);
    request.feedback.short_info = shortInfo.substr(0, FeedBack::kShortInfoSize);
    request.feedback.long_info = longInfo.substr(0, FeedBack::kLongInfoSize);
    request.feedback.text = text.substr(0, FeedBack::kMaxText);
    SendRequest(request);
}

void DeleteMailToServerWithIndex(int32_t index) {
    // An index into the list itself; a display position must first go through GetMailIndexByOrder.
    const MailBox::Mail* mail = Player<MailBox>().GetMailWithIndex(index);
    if (!mail) return;
    PktCS_ReqHandlerEmail request;
    request.mail_kind = mail->kind;
    request.mail_id = mail->Id();
    SendRequest(request);
}

void ReadMailWithIndex(int32_t index) { DeleteMailToServerWithIndex(index); }

void ReceiveMailGiftWidthIndex(int32_t index) {
    const MailBox::Mail* mail = Player<MailBox>().GetMailWithIndex(index);
    if (!mail) return;
    PktCS_ReqDrawEmailInfo request;
    // Unlike a deletion, which sends the mail's own kind, this sends None for whatever is not a
    // system mail.
    request.mail_kind = mail->IsSystem() ? MailKind::System : MailKind::None;
    request.mail_id = mail->Id();
    SendRequest(request);
}

}  // namespace tavimor
