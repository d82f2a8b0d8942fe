/*
 * Handles the answers about mail: the mail box, sending, deleting, and drawing the gift attached
 * to a mail. A drawn gift passes through ApplyGift, which either writes the new totals into the
 * user record or asks the server for the data that changed; the mail is then marked and the
 * interface told.
 */
#include "player/mail.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/quests.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

// This number belongs to the gift answer alone; the invitation prize uses 4 for the same
// condition.
constexpr int kCardBagFull = 3;

enum GiftKind : uint8_t {
    kDiamonds = 51,
    kAccountAndQuests = 52,
    kCard = PktSC_AckDrawEmailInfo::kCardGift,
    kStamina = 57,
    kGold = 58,
    kLevel = 62,
};

void OnMailBox(const PktSC_AckEmailMsgInfo& answer) {
    // Without the flag the mail box keeps its present contents and is not emptied.
    if (answer.list_flag == answer.kListsFollow) Player<MailBox>().Replace(answer);
}

void OnMailSent(const PktSC_AckSendEmailMsg& answer) {
    // The result itself goes to the listener; negative ones are dropped silently.
    if (answer.result >= 0) RaiseEvent<GED_SEND_RESULT>(answer.result);
}

void OnMailDeleted(const PktSC_AckHandlerEmail& answer) {
    if (answer.result != 0) return;
    Player<MailBox>().DeleteMailWithId(answer.mail_id);
    RaiseEvent<GED_USER_DATA_CHANGED_MAIL>();
}

// The values are the new totals, not what was added.
void ApplyGift(const PktSC_AckDrawEmailInfo& gift) {
    UserInfo& info = GetUserInfo();
    switch (gift.gift_kind) {
        // Assigned, not added: with 500 diamonds and a gift of 80, the answer holds 580.
        case kDiamonds: info.diamonds = gift.gift_value; break;
        case kStamina: info.stamina = static_cast<uint16_t>(gift.gift_value); break;
        case kGold: info.golds = gift.gift_value; break;
        case kLevel:
            info.level = static_cast<uint8_t>(gift.gift_value);
            // A level gift is the one kind that uses both values, the second being the experience
            // within the record.
            info.exp = gift.gift_value2;
            break;
        // The answer does not describe the card fully, so the card list is fetched again.
        case kCard: RequestCardInfo(0); break;
        case kAccountAndQuests:
            RequestUserInfo();
            RequestQuestInfoAsk();
            break;
        // Other values of the account record.
        case 54:
        case 55:
        case 59:
        case 60:
        case 61: RequestUserInfo(); break;
    }
}

void OnGift(const PktSC_AckDrawEmailInfo& answer) {
    if (answer.result == kCardBagFull) RaiseEvent<GED_SHOW_CARDFULL>();
    // The full-bag event above is raised for mail of either kind, but from here on only a
    // successful draw from a system mail counts.
    if (answer.result != 0 || answer.mail_kind != MailKind::System) return;
    ApplyGift(answer);
    // Marked only after a successful draw, so a refused gift stays available in the list.
    Player<MailBox>().UpdateMailGiftStateToTeceived(answer.mail_id);
    RaiseEvent<GED_RECEIVE_MAILGIFT_SUCCESS>();
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

}  // namespace

void RegisterMailAnswers() {
    HandleAnswer(OnMailBox,
                 {{kAnyResult,
                   "sent",
                   {},
                   {},
                   "with lists, the mail box is replaced; no event says so, so scripts arm one with SetAckFinishEvent",
                   With<PktSC_AckEmailMsgInfo>(
                       [](PktSC_AckEmailMsgInfo& answer) { answer.list_flag = PktSC_AckEmailMsgInfo::kListsFollow; })},
                  {kAnyResult, "without lists", {}}});
    HandleAnswer(OnMailSent,
                 {{0, "sent", {{GED_SEND_RESULT, "0"}}, {}, "the event carries the result, which is 0 or more"},
                  {-1, "refused", {}}});
    HandleAnswer(OnMailDeleted);
    HandleAnswer(OnGift);
}

}  // namespace tavimor
