/*
 * Handles the answers about invited players: the counts shown in the invitation view, and the card
 * given as a prize. OnPrize sorts the results and hands a granted prize to TakePrize, which builds
 * the card locally from the answer and the card table instead of asking for the card list again.
 * Refusals change no player data and only raise an event.
 */
#include "player/invitations.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "core/tables/cards.h"
#include "net/registry.h"
#include "player/card_collection.h"
#include "player/cards.h"

namespace tavimor {
namespace {

constexpr int kCardBagFull = 4;
constexpr int kLevelTooLow = 8;

void OnInvitations(const PktSC_AckInviteFriendInfo& answer) {
    if (answer.result != 0) return;
    // Both values are stored before the event, so the view it opens can read the new counts.
    Player<Invitations>().counts = answer.invite_counts;
    Player<Invitations>().totalCount = answer.total_invite_num;
    RaiseEvent<GED_SHOW_INVITESUBVIEW>(answer.invite_view_flag);
}

void TakePrize(const QuestCard& prize) {
    // The answer names only the template; the quality and the name shown on success come from this
    // row.
    const TableRow row = FindRow(Table::Cards, prize.template_id);
    Player<CardCollection>().AddCardCollectionByTableID(prize.template_id, /*owned=*/true);
    // A prize card starts at level, break point and profession level 1, and prize.value serves as
    // its getTime.
    Player<Cards>().AddCard({.id = prize.card_id,
                             .templateId = prize.template_id,
                             .level = 1,
                             .quality = row.Int(kCards["quality"]),
                             .getTime = static_cast<uint32_t>(prize.value),
                             .breakPoint = 1,
                             .profLevel = 1});
    RaiseEvent<GED_SHOW_MENU>();
    RaiseEvent<GED_UPDATE_INVITE_FRIEND_SUCCESS>(row.Text(kCards["name"]));
}

void OnPrize(const PktSC_AckInvitePrize& answer) {
    // A result without a case, such as 7, changes nothing and raises no event.
    switch (answer.result) {
        case 0: return TakePrize(answer.prize_card);
        case kCardBagFull: return RaiseEvent<GED_SHOW_CARDFULL>();
        case kLevelTooLow: return RaiseEvent<GED_SHOW_PROMPT>("LevelActivate");
        // The ways in which the inviter's id can be wrong.
        case 1:
        case 2:
        case 3:
        case 5:
        case 6: return RaiseEvent<GED_SHOW_PROMPT>("IDInPutFalse");
    }
}

}  // namespace

void RegisterInvitationAnswers() {
    HandleAnswer(OnInvitations,
                 {{0, "sent", {{GED_SHOW_INVITESUBVIEW}}, {}, "the counts of invited players are replaced"},
                  {-1, "refused", {}}});
    HandleAnswer(OnPrize, {{0,
                            "granted",
                            {{GED_SHOW_MENU}, {GED_UPDATE_INVITE_FRIEND_SUCCESS}},
                            {},
                            "the prize card joins the cards and the card book"},
                           {4, "card bag full", {{GED_SHOW_CARDFULL}}},
                           {8, "level too low", {{GED_SHOW_PROMPT, "LevelActivate"}}},
                           {1, "wrong inviter id (also 2, 3, 5 and 6)", {{GED_SHOW_PROMPT, "IDInPutFalse"}}}});
}

}  // namespace tavimor
