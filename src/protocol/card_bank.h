/*
 * Lays out the messages that list and enlarge the card bank, move cards in and out of it, and
 * exchange cards. The lists are bounded by the kMaxCards of the bag, and the two answers with data
 * send it only when their result is 0.
 */
#pragma once

// The bank that stores cards outside the bag, and the card exchange.

#include "protocol/cards.h"

namespace tavimor {

// Enough to move each card of a full bag and a full bank in one request: 2 * 120 = 240.
inline constexpr size_t kMaxCardMoves = 2 * kMaxCards;

struct CardMoveInfo {
    card_id_t cardId;
    bool intoBank = false;

    constexpr void fields(auto& wire) { wire(NAMED(cardId, intoBank)); }
};
static_assert(WireSizeOf<CardMoveInfo>() == 9);

struct PktCS_ReqCardBankInfo : KeyUoidRequest<157> {};

struct PktSC_AckCardBankInfo : Answer<PktSC_AckCardBankInfo, 158> {
    int8_t result = -1;
    std::vector<CardInfo> cards;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint16_t>(cards, kMaxCards)));
    }
};

struct PktCS_ReqBuyBank : KeyUoidRequest<159> {};
struct PktSC_AckBuyBank : ResultAnswer<160> {};

struct PktCS_ReqMoveCard : Request<PktCS_ReqMoveCard, 161> {
    std::vector<CardMoveInfo> moves;

    void fields(auto& wire) { wire(NAMED(key, uoid, List<uint16_t>(moves, kMaxCardMoves))); }
};

struct PktSC_AckMoveCard : ResultAnswer<162> {};

struct PktCS_ReqCardExchange : Request<PktCS_ReqCardExchange, 185> {
    int32_t value = -1;
    int16_t exchangeId = -1;
    // Has no count, so three ids are sent each time.
    std::array<card_id_t, 3> cardIds;

    void fields(auto& wire) { wire(NAMED(key, uoid, value, exchangeId, cardIds)); }
};

struct PktSC_AckCardExchange : Answer<PktSC_AckCardExchange, 186> {
    int8_t result = -1;
    int16_t value = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(value));
    }
};

}  // namespace tavimor
