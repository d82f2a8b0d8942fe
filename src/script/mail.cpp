#include "player/mail.h"

#include "base/clock.h"
#include "base/text.h"
#include "engine/lua/script_class.h"
#include "player/friends.h"
#include "protocol/mail.h"

namespace tavimor {
namespace {

using lua::Results;
using Mail = MailBox::Mail;
using UntestedText = lua::Untested<std::string_view>;

MailBox& Box() { return Player<MailBox>(); }

auto MailGetter(Results (*read)(const Mail& mail)) {
    return [=](int32_t index) {
        const Mail* mail = Box().GetMailWithIndex(index);
        return mail ? read(*mail) : Results();
    };
}

std::string UnsignedText(int64_t number) { return std::to_string(static_cast<uint64_t>(number)); }

Results LocalDate(uint32_t seconds) {
    const std::tm local = LocalTime(seconds);
    return {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

Results FriendMailInfo(const Mail& mail) {
    const sendMsgInfo& letter = mail.friendMail;
    return Results{UnsignedText(letter.sender_id), letter.name, letter.text}
        .append(LocalDate(letter.send_time))
        .add({letter.value1, CMethod::removeReturnChar(letter.text), Box().IsHaveReadMailInLocal(mail.Id())});
}

// A text that is not UTF-8 is taken to be GBK already.
Results SystemMailInfo(const Mail& mail) {
    const SystemEmailData& notice = mail.systemMail;
    std::string text = CMethod::utf8_to_mbcs(notice.text);
    if (text.empty()) text = notice.text;
    return Results{text, notice.attach_pending, notice.attach_kind, UnsignedText(notice.attach_id)}
        .add({notice.attach_count, notice.value1})
        .append(LocalDate(notice.send_time))
        .add({CMethod::removeReturnChar(text), Box().IsHaveReadMailInLocal(mail.Id())});
}

void SaveReadMail(int32_t index) {
    if (const Mail* mail = Box().GetMailWithIndex(index)) Box().SaveReadMail(mail->Id());
}

void SendMailToFriendAt(int32_t friendIndex, std::string_view text) {
    if (const sLBSFriendData* receiver = Player<Friends>().list.At(friendIndex))
        SendMailToFriend(text, receiver->player_id);
}

void SendFeedback(int32_t kind, std::string_view text, UntestedText longInfo, UntestedText shortInfo) {
    SendFeedbackToSystem(kind, text, longInfo.value, shortInfo.value);
}

}  // namespace

void RegisterMailFunctions(ScriptClass& global) {
    global.def<RequestGetFriendMail>("RequestGetFriendMail")
        .sends({PktCS_ReqEmailMsgInfo::kId})
        .describe("Asks the server for the mail box, which is there after a login without it.");
    global.def("GetMailListCount", "-> count", [] { return Box().GetMailListCount(); });
    global.def("GetUnreadMailCount", "-> count", [] { return Box().GetUnreadMailCount(); });
    global.def("GetMailIndexByOrder", "position -> index",
               [](int32_t position) { return Box().GetMailIndexByOrder(position); });
    global.def("GetMailType", "index -> kind", MailGetter([](const Mail& mail) { return Results{mail.kind}; }));
    global.def("GetFriendMailInfo",
               "index -> senderId, name, text, month, day, hour, minute, status, cleanText, isRead",
               MailGetter(FriendMailInfo));
    global.def("GetSysMailInfo",
               "index -> text, attachPending, attachKind, attachId, attachCount, byte3, month, day, hour, minute, "
               "cleanText, isRead",
               MailGetter(SystemMailInfo));
    global.def<SaveReadMail>("SaveReadMail", "index");
    global.def<DeleteMailToServerWithIndex>("DeleteMailToServerWithIndex", "index");
    global.def<ReceiveMailGiftWidthIndex>("ReceiveMailGiftWidthIndex", "index");
    global.def<SendMailToFriendAt>("SendMailToFriend", "friendIndex, text");
    global.def<SendFeedback>("SendFeedbackToSystem", "kind, text, longInfo, shortInfo")
        .sends({PktCS_ReqSendEmailMsg::kId});
}

}  // namespace tavimor
