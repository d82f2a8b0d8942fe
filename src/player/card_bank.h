#pragma once

#include "player/cards.h"
#include "protocol/card_bank.h"

namespace tavimor {

// The cards stored outside the bag. A card moves at once on the client; the server is told of the moves in a batch.
class CardBank : public PlayerComponent {
public:
    // Moves that the server has not confirmed still go out after a login.
    void Reset() override {
        bankCardList_.clear();
        requestMoveCardTime_ = 0;
    }

    // In the normal card order.
    const std::vector<sCardData>& List() const { return bankCardList_; }
    void SetCards(std::span<const CardInfo> cards);

    // Nothing happens for an index without a card.
    void MoveBagCardToBank(int32_t cardIndex);
    void MoveBankCardToBag(int32_t bankIndex);
    const std::vector<CardMoveInfo>& PendingMoves() const { return bankMoveList_; }

    // Sends the pending moves, as many as a request holds.
    void ReqMoveBankCardInfo();
    // Forgets the moves of one request.
    void ConfirmMoves();
    // Sends them again; false, with a fresh count, once they have gone out too often.
    bool RetryMoves();

private:
    void RecordBankBagChange(card_id_t id, bool intoBank);
    void SortStorageCard();
    int32_t BatchSize() const;

    std::vector<sCardData> bankCardList_;
    std::vector<CardMoveInfo> bankMoveList_;
    int32_t requestMoveCardTime_ = 0;
};

void RequestBankCardInfo();

}  // namespace tavimor
