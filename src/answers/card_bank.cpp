/*
 * Handles the answers about the card bank: its contents, the moves of cards and the purchase of
 * places. Moves form a loop: a success confirms what was pending and sends the next request, and
 * the event comes only when nothing is left. The list and the moves share their result codes but
 * show different prompts for them.
 */
#include "player/card_bank.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/prompts.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The order gives the values 0 to 4 that the tables below use, so a new result belongs at the end.
enum BankResult { kDone, kCardNotFound, kCardInTeam, kBagFull, kBankFull };

void OnBankCards(const PktSC_AckCardBankInfo& answer) {
    if (answer.result == kDone) return Player<CardBank>().SetCards(answer.cards);
    ShowPrompt(answer.result, {{kCardNotFound, "MoveCardNotFind"},
                               {kCardInTeam, "MoveCardInTeam"},
                               {kBagFull, "BagSpaceNotEnough"},
                               {kBankFull, "BankSpaceNotEnough"}});
}

// Moves that are refused stay pending.
void OnCardsMoved(const PktSC_AckMoveCard& answer) {
    CardBank& bank = Player<CardBank>();
    if (answer.result == kDone) {
        // Has to come before the test below: it takes the moves just made out of the pending ones,
        // so that an empty list means the whole job is finished.
        bank.ConfirmMoves();
        return bank.PendingMoves().empty() ? RaiseEvent<GED_STORAGE_MOVECARD>() : bank.ReqMoveBankCardInfo();
    }
    // Only a card that was not found is tried again. While RetryMoves returns true the player sees
    // nothing; once it returns false, the prompt appears as for the other refusals.
    if (answer.result == kCardNotFound && bank.RetryMoves()) return;
    ShowPrompt(answer.result, {{kCardNotFound, "eMoveCardResult_NotFindCard"},
                               {kCardInTeam, "eMoveCardResult_CardInTeam"},
                               {kBagFull, "eMoveCardResult_BagNoSpace"},
                               {kBankFull, "eMoveCardResult_BankNoSpace"}});
}

void OnBankBought(const PktSC_AckBuyBank& answer) {
    constexpr uint32_t kPlacesPerPurchase = 5;
    // A refused purchase shows nothing and changes nothing.
    if (answer.result != kDone) return;
    RequestUserInfo();
    // Added here without waiting for the user data just requested: a bank of 20 places counts 25
    // when the two events below go out, so a screen that redraws on them can read the new size.
    GetUserInfo().bankSize += kPlacesPerPurchase;
    RaiseEvent<GED_STORAGE_EXTENSION>();
    RaiseEvent<GED_SHOW_PROMPT>("s_shop_buy_success");
}

}  // namespace

void RegisterCardBankAnswers() {
    HandleAnswer(OnBankCards, {{0, "sent", {}, {}, "the bank's cards are replaced; no event says so"},
                               {1, "card not found", {{GED_SHOW_PROMPT, "MoveCardNotFind"}}},
                               {2, "card in the team", {{GED_SHOW_PROMPT, "MoveCardInTeam"}}},
                               {3, "bag full", {{GED_SHOW_PROMPT, "BagSpaceNotEnough"}}},
                               {4, "bank full", {{GED_SHOW_PROMPT, "BankSpaceNotEnough"}}}});
    HandleAnswer(OnCardsMoved,
                 {{0,
                   "moved",
                   {{GED_STORAGE_MOVECARD}},
                   {},
                   "the pending moves are made; while more are pending, the next is sent instead of the event"},
                  {2, "card in the team", {{GED_SHOW_PROMPT, "eMoveCardResult_CardInTeam"}}},
                  {3, "bag full", {{GED_SHOW_PROMPT, "eMoveCardResult_BagNoSpace"}}},
                  {4, "bank full", {{GED_SHOW_PROMPT, "eMoveCardResult_BankNoSpace"}}}});
    HandleAnswer(OnBankBought, {{0,
                                 "bought",
                                 {{GED_STORAGE_EXTENSION}, {GED_SHOW_PROMPT, "s_shop_buy_success"}},
                                 {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                 "the bank grows by 5 places at once"},
                                {1, "refused", {}}});
}

}  // namespace tavimor
