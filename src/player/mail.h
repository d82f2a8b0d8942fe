#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "player/display_order.h"
#include "player/player_data.h"
#include "protocol/mail.h"

namespace tavimor {

// One mail. The record of the other kind is blank; scripts may read it all the same.
struct sFriendAndSystemMailData {
    bool IsSystem() const { return kind == MailKind::System; }
    email_id_t Id() const { return IsSystem() ? systemMail.mail_id : friendMail.mail_id; }
    uint32_t SendTime() const { return IsSystem() ? systemMail.send_time : friendMail.send_time; }

    MailKind kind;
    sendMsgInfo friendMail;
    SystemEmailData systemMail;
};

// The mails, and which of them have been read on this device.
class MailBox : public PlayerComponent {
public:
    using Mail = sFriendAndSystemMailData;

    void Reset() override { *this = {}; }

    // Also drops the read marks of mails that are gone.
    void Replace(const PktSC_AckEmailMsgInfo& box);
    void DeleteMailWithId(email_id_t id);
    void UpdateMailGiftStateToTeceived(email_id_t id);

    uint32_t GetMailVersion() const { return version_; }
    int32_t GetMailListCount() const { return CountOf(mails_); }
    // Null outside the list; good until the list changes.
    const Mail* GetMailWithIndex(int32_t index) const { return ElementAt(mails_, index); }
    // The oldest comes first.
    int32_t GetMailIndexByOrder(int32_t position) const { return order_.IndexAt(position); }

    bool IsHaveReadMailInLocal(email_id_t id) const { return readIds_.contains(id.toInt64()); }
    int32_t GetUnreadMailCount() const;
    void SaveReadMail(email_id_t id);
    void ReadMailToFile();
    void WriteMailToFile() const;

private:
    int32_t IndexOf(int64_t id) const;
    void MailOrder();

    std::vector<Mail> mails_;
    DisplayOrder order_;
    std::set<int64_t> readIds_;
    uint32_t version_ = 0;
};

void RequestGetFriendMail();
// Texts too long for their fields are cut.
void SendMailToFriend(std::string_view text, int64_t receiverId);
void SendFeedbackToSystem(int32_t kind, std::string_view text, std::string_view longInfo, std::string_view shortInfo);
// These three send nothing for a bad index.
void DeleteMailToServerWithIndex(int32_t index);
// The server is told of a mail being read by the very request that deletes it.
void ReadMailWithIndex(int32_t index);
void ReceiveMailGiftWidthIndex(int32_t index);

}  // namespace tavimor
