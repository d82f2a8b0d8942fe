/*
 * Lets the scripts read the mail box, mark mails as read and send mails or feedback. A script
 * turns a position in the order by send time into a mail index with GetMailIndexByOrder, asks
 * GetMailType for the kind, and then calls the reader for that kind with the same index. Read
 * marks are kept on the device, while deleting a mail or taking its gift asks the server, and the
 * box changes with its answer.
 */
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

// Wraps a reader so that the lookup by index and the test for a missing mail stand in one place;
// an index without a mail gives no values. The reader is a plain function pointer, copied into the
// returned function, so a lambda passed here must not capture anything.
auto MailGetter(Results (*read)(const Mail& mail)) {
    return [=](int32_t index) {
        const Mail* mail = Box().GetMailWithIndex(index);
        return mail ? read(*mail) : Results();
    };
}

// The ids are held as signed numbers but written as unsigned ones: -1 becomes
// 18446744073709551615. Handing them over as text keeps every digit, whereas a double is exact
// only up to 2^53.
std::string UnsignedText(int64_t number) { return std::to_string(static_cast<uint64_t>(number)); }

Results LocalDate(uint32_t seconds) {
    const std::tm local = LocalTime(seconds);
    // tm_mon counts from 0, so January needs the added 1, while tm_mday already starts at 1. The
    // year is not passed on.
    return {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min};
}

// Reads the friend part of the mail whatever its kind, so scripts check GetMailType first. The ten
// values must keep the order of the signature given to GetFriendMailInfo.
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
    // An empty result of the conversion means that the bytes were not UTF-8, so they are used as
    // they came. A notice that has no text stays empty either way.
    if (text.empty()) text = notice.text;
    // Both the text and its version without line breaks are made from the converted copy, so they
    // share one encoding. The date stands at places 7 to 10 of the twelve values, with the gift's
    // values before it.
    return Results{text, notice.attach_pending, notice.attach_kind, UnsignedText(notice.attach_id)}
        .add({notice.attach_count, notice.value1})
        .append(LocalDate(notice.send_time))
        .add({CMethod::removeReturnChar(text), Box().IsHaveReadMailInLocal(mail.Id())});
}

void SaveReadMail(int32_t index) {
    // The index only finds the mail; what is stored is the mail's id, which still names the same
    // mail after the box is replaced and the indexes change. A bad index stores nothing.
    if (const Mail* mail = Box().GetMailWithIndex(index)) Box().SaveReadMail(mail->Id());
}

void SendMailToFriendAt(int32_t friendIndex, std::string_view text) {
    // Scripts know a friend by his place in the list, the server by his player id, so the place is
    // translated here. With no friend at that place nothing is sent.
    if (const sLBSFriendData* receiver = Player<Friends>().list.At(friendIndex))
        SendMailToFriend(text, receiver->player_id);
}

// Unwraps the two arguments that are taken without a test of their kind and passes the four on in
// the same order.
void SendFeedback(int32_t kind, std::string_view text, UntestedText longInfo, UntestedText shortInfo) {
    SendFeedbackToSystem(kind, text, longInfo.value, shortInfo.value);
}

}  // namespace

void RegisterMailFunctions(ScriptClass& global) {
    // The answer replaces the whole box and raises no event, so a mail index read before it may
    // name another mail afterwards.
    global.def<RequestGetFriendMail>("RequestGetFriendMail")
        .sends({PktCS_ReqEmailMsgInfo::kId})
        .describe("Asks the server for the mail box, which is there after a login without it.");
    // With at most 30 mails of each kind the count ends at 60. Positions for GetMailIndexByOrder
    // run from 0 to one less than this count.
    global.def("GetMailListCount", "-> count", [] { return Box().GetMailListCount(); })
        .describe(
            "The number of mails in the box, friends' and system mails together (at most 30 of each). The box is "
            "there after login without a request, and each answer to RequestGetFriendMail replaces it; that answer "
            "raises no event.");
    global.def("GetUnreadMailCount", "-> count", [] { return Box().GetUnreadMailCount(); })
        .describe("The number of mails in the box not yet read on this device (see SaveReadMail).");
    global
        .def("GetMailIndexByOrder", "position -> index",
             [](int32_t position) { return Box().GetMailIndexByOrder(position); })
        .describe(
            "The mail index at that position of the box's order by send time, counted from 0. A position "
            "outside the list gives -1, not nothing.");
    // The lambda captures nothing and so converts to the function pointer that MailGetter takes.
    global.def("GetMailType", "index -> kind", MailGetter([](const Mail& mail) { return Results{mail.kind}; }))
        .describe(
            "The kind of the mail at that index: 0 a mail from a friend (read it with GetFriendMailInfo), 1 a "
            "system mail, which may carry a gift (read it with GetSysMailInfo).");
    global
        .def("GetFriendMailInfo", "index -> senderId, name, text, month, day, hour, minute, status, cleanText, isRead",
             MailGetter(FriendMailInfo))
        .describe(
            "A friend's mail by index: the sender's user id as a decimal text, his name, the text, the month (1 to "
            "12), day, hour and minute it was sent in the device's zone, a status byte (meaning not given), the text "
            "without line breaks, and whether it was read on this device. The kind is not checked.");
    global
        .def("GetSysMailInfo",
             "index -> text, giftPending, giftKind, giftId, giftCount, byte3, month, day, hour, minute, cleanText, "
             "isRead",
             MailGetter(SystemMailInfo))
        .describe(
            "A system mail by index: its text, giftPending (0 once its gift is taken), then values of the gift as "
            "the server sends them (giftId as a decimal text; their meaning is not given), the month (1 to 12), day, "
            "hour and minute it was sent in the device's zone, the text without line breaks, and whether it was read "
            "on this device. The kind is not checked.");
    global.def<SaveReadMail>("SaveReadMail", "index")
        .describe(
            "Marks the mail at that index as read on this device, in a file of the player's that survives a "
            "restart.");
    global.def<DeleteMailToServerWithIndex>("DeleteMailToServerWithIndex", "index")
        .describe(
            "Asks the server to delete the mail at that index; its answer removes the mail and raises "
            "GED_USER_DATA_CHANGED_MAIL.");
    // The result comes as an event, so a script waits for it before showing the gift as taken.
    global.def<ReceiveMailGiftWidthIndex>("ReceiveMailGiftWidthIndex", "index")
        .describe(
            "Asks the server for the gift of the mail at that index. Taken, it is added to the player, and "
            "GED_RECEIVE_MAILGIFT_SUCCESS and GED_USER_DATA_CHANGED_USER_INFO follow; GED_SHOW_CARDFULL when the "
            "card bag is full.");
    global.def<SendMailToFriendAt>("SendMailToFriend", "friendIndex, text")
        .describe(
            "Sends the text (its first 400 bytes) as a mail to the friend at that index of the friend list; "
            "the answer raises GED_SEND_RESULT with the server's result. A bad index sends nothing.")
        .sends({PktCS_ReqSendEmailMsg::kId});
    global.def<SendFeedback>("SendFeedbackToSystem", "kind, text, longInfo, shortInfo")
        .describe(
            "Sends the text (its first 800 bytes) to the game's operators as feedback of that kind, with two "
            "further texts (their first 30 and 20 bytes), which must be given but are not tested.")
        .sends({PktCS_ReqSendEmailMsg::kId});
}

}  // namespace tavimor
