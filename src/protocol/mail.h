#pragma once

// The mail box, mails to friends and feedback to the operators.

#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

inline constexpr size_t kMaxMailText = 400;

enum class MailKind : uint8_t { Player, System, None = 0xFF };

// A mail from another player.
struct sendMsgInfo {
    email_id_t mail_id;
    int64_t sender_id = -1;
    std::string name;
    std::string text;
    uint8_t value1 = 0;
    uint8_t value2 = 0;
    uint32_t value3 = 0;
    uint32_t value4 = 0;
    uint8_t value5 = 0xFF;
    uint32_t send_time = 0;  // seconds since 1970

    void fields(auto& wire) {
        wire(NAMED(mail_id, sender_id, Text<uint8_t>(name, kNameSize - 1)));
        wire(NAMED(Text<uint16_t>(text, kMaxMailText)));
        wire(NAMED(value1, value2, value3, value4, value5, send_time));
    }
};

struct SystemEmailData {
    email_id_t mail_id;
    std::string text;  // UTF-8, unlike a player's mail
    uint8_t attach_pending = 0;
    uint8_t attach_kind = 0;
    int64_t attach_id = 0;
    int32_t attach_count = 0;
    uint8_t value1 = 0xFF;
    uint32_t value2 = 0;
    uint32_t value3 = 0;
    uint32_t value4 = 0xFFFFFFFF;
    uint32_t send_time = 0;

    void fields(auto& wire) {
        wire(NAMED(mail_id, Text<uint16_t>(text, kMaxMailText)));
        wire(NAMED(attach_pending, attach_kind, attach_id, attach_count));
        wire(NAMED(value1, value2, value3, value4, send_time));
    }
};

// A mail to a friend.
struct ClientSendMsg {
    int64_t receiver_id = -1;
    std::string text;

    void fields(auto& wire) { wire(NAMED(receiver_id, Text<uint16_t>(text, kMaxMailText), Unread<10>())); }
};

struct FeedBack {
    static constexpr size_t kShortInfoSize = 20;
    static constexpr size_t kLongInfoSize = 30;
    static constexpr size_t kMaxText = 800;

    int8_t feedback_kind = 0;
    std::string short_info;
    std::string long_info;
    std::string text;

    void fields(auto& wire) {
        wire(NAMED(feedback_kind, FixedText<kShortInfoSize>(short_info)));
        wire(NAMED(FixedText<kLongInfoSize>(long_info), Text<uint32_t>(text, kMaxText)));
    }
};

struct PktCS_ReqEmailMsgInfo : Request<PktCS_ReqEmailMsgInfo, 75> {
    uint32_t mail_version = 0;  // of the box that the client holds

    void fields(auto& wire) { wire(NAMED(key, uoid, mail_version)); }
};

struct PktSC_AckEmailMsgInfo : Answer<PktSC_AckEmailMsgInfo, 76> {
    static constexpr int8_t kListsFollow = 1;
    static constexpr size_t kMaxMails = 30;

    int8_t list_flag = -1;
    std::vector<sendMsgInfo> player_mails;
    std::vector<SystemEmailData> system_mails;
    uint32_t mail_version = 0;

    void fields(auto& wire) {
        wire(NAMED(list_flag));
        if (list_flag == kListsFollow) {
            wire(NAMED(Count<uint8_t>(player_mails, kMaxMails), Count<uint8_t>(system_mails, kMaxMails)));
            wire(NAMED(player_mails, system_mails));
        }
        wire(NAMED(mail_version));
    }
};

struct PktCS_ReqSendEmailMsg : Request<PktCS_ReqSendEmailMsg, 77> {
    enum class Kind : int8_t { None, PlayerMail, Feedback };

    Kind send_kind = Kind::None;
    ClientSendMsg player_mail;
    FeedBack feedback;

    void fields(auto& wire) {
        wire(NAMED(key, uoid, send_kind));
        if (send_kind == Kind::PlayerMail) wire(NAMED(player_mail));
        if (send_kind == Kind::Feedback) wire(NAMED(feedback));
    }
};

struct PktSC_AckSendEmailMsg : ResultAnswer<78> {};

// Deletes a mail.
struct PktCS_ReqHandlerEmail : Request<PktCS_ReqHandlerEmail, 79> {
    MailKind mail_kind = MailKind::None;
    email_id_t mail_id;

    void fields(auto& wire) { wire(NAMED(key, uoid, mail_kind, mail_id)); }
};

struct PktSC_AckHandlerEmail : Answer<PktSC_AckHandlerEmail, 80> {
    int8_t result = -1;
    MailKind mail_kind = MailKind::None;
    email_id_t mail_id;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(mail_kind, mail_id));
    }
};

// Takes a mail's attachment.
struct PktCS_ReqDrawEmailInfo : Request<PktCS_ReqDrawEmailInfo, 81> {
    MailKind mail_kind = MailKind::None;
    email_id_t mail_id;

    void fields(auto& wire) { wire(NAMED(key, uoid, mail_kind, mail_id)); }
};

struct PktSC_AckDrawEmailInfo : Answer<PktSC_AckDrawEmailInfo, 82> {
    // The two kinds of gift that come without values.
    static constexpr uint8_t kCardGift = 53;
    static constexpr uint8_t kPlainGift = 56;

    int8_t result = -1;
    MailKind mail_kind = MailKind::None;
    email_id_t mail_id;
    uint8_t gift_kind = 0;
    int32_t gift_value = 0;
    uint32_t gift_value2 = 0;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result != 0) return;
        wire(NAMED(mail_kind, mail_id, gift_kind));
        if (gift_kind != kCardGift && gift_kind != kPlainGift) wire(NAMED(gift_value, gift_value2));
    }
};

}  // namespace tavimor
