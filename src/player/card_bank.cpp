/*
 * Moves cards between bag and bank at once on the client and keeps a list of moves to report to
 * the server. ReqMoveBankCardInfo sends the front of that list, ConfirmMoves drops it, and
 * RetryMoves sends again up to a limit.
 */
#include "player/card_bank.h"

#include <algorithm>

#include "base/lists.h"
#include "player/card_orders.h"
#include "player/requests.h"

namespace tavimor {

void CardBank::SetCards(std::span<const CardInfo> cards) {
    bankCardList_.clear();
    for (const CardInfo& card : cards) bankCardList_.push_back(CardDataFromWire(card));
    SortStorageCard();
}

void CardBank::MoveBagCardToBank(int32_t cardIndex) {
    const sCardData* card = CardAt(cardIndex);
    if (!card) return;
    RecordBankBagChange(card->id, true);
    // The copy has to be made before the card leaves the bag's list.
    bankCardList_.push_back(*card);
    Player<Cards>().remove_one_card(card->id);
    SortStorageCard();
}

void CardBank::MoveBankCardToBag(int32_t bankIndex) {
    const sCardData* card = ElementAt(bankCardList_, bankIndex);
    if (!card) return;
    RecordBankBagChange(card->id, false);
    Player<Cards>().AddCard(*card);
    // Erased last, because card points into this list. The remaining cards stay sorted.
    EraseAt(bankCardList_, bankIndex);
}

void CardBank::ReqMoveBankCardInfo() {
    PktCS_ReqMoveCard request;
    // The moves stay listed until ConfirmMoves, so a retry can send them again.
    request.moves.assign(bankMoveList_.begin(), bankMoveList_.begin() + BatchSize());
    SendRequest(request);
    ++requestMoveCardTime_;
}

void CardBank::ConfirmMoves() {
    bankMoveList_.erase(bankMoveList_.begin(), bankMoveList_.begin() + BatchSize());
    requestMoveCardTime_ = 0;
}

bool CardBank::RetryMoves() {
    constexpr int32_t kMaxAttempts = 5;
    // The first send counts too, so four retries follow it; the fifth call gives up and resets the
    // count, but keeps the moves.
    if (requestMoveCardTime_ >= kMaxAttempts) {
        requestMoveCardTime_ = 0;
        return false;
    }
    ReqMoveBankCardInfo();
    return true;
}

// A move back cancels the one that is pending.
void CardBank::RecordBankBagChange(card_id_t id, bool intoBank) {
    if (!EraseAt(bankMoveList_, PositionBy(bankMoveList_, &CardMoveInfo::cardId, id)))
        bankMoveList_.push_back({id, intoBank});
}

void CardBank::SortStorageCard() { std::ranges::stable_sort(bankCardList_, compare_card_normal); }

int32_t CardBank::BatchSize() const { return std::min<int32_t>(CountOf(bankMoveList_), kMaxCardMoves); }

void RequestBankCardInfo() { SendRequest<PktCS_ReqCardBankInfo>(); }

}  // namespace tavimor
