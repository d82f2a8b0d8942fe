/*
 * Finds cards that may be used up and sends exchanges. SpareCards walks the bag once and applies
 * the team and lock tests common to FreeCards and ExchangeableCards, each of which adds its own
 * condition; GetExchangeStuffCardById picks from the latter. The results are list positions, so
 * they go stale once the list changes.
 */
#include "player/card_materials.h"

#include <algorithm>

#include "player/card_orders.h"
#include "player/requests.h"
#include "player/teams.h"
#include "protocol/card_bank.h"

namespace tavimor {
namespace {

std::vector<int32_t> SpareCards(auto suits) {
    std::vector<int32_t> indexes;
    for (int32_t index = 0; const sCardData& card : Player<Cards>().List()) {
        if (suits(card) && !card.IsLocked() && !Player<Teams>().CardIsTeamMember(index)) indexes.push_back(index);
        ++index;
    }
    return indexes;
}

}  // namespace

void MaterialSelection::SetFusionMainCardByIndex(int32_t index) {
    if (index == -1) fusionMainCard_ = {};
    // CardAt gives null for -1, so the cleared choice stays cleared.
    if (const sCardData* card = CardAt(index)) fusionMainCard_ = card->id;
}

std::vector<int32_t> FreeCards() {
    return SpareCards([](const sCardData& card) { return !card.HasCardState(CardState::ArenaLocked); });
}

std::vector<int32_t> ExchangeableCards(int32_t templateId) {
    return SpareCards([=](const sCardData& card) { return card.templateId == templateId; });
}

int32_t GetExchangeStuffCardById(int32_t templateId) {
    const std::vector<int32_t> indexes = ExchangeableCards(templateId);
    if (indexes.empty()) return -1;
    // Of equally valuable cards the one listed first wins.
    return std::ranges::min(indexes, compare_card_decompose, [](int32_t index) { return *CardAt(index); });
}

void ReqExchangeCard(int32_t exchangeId, int32_t first, int32_t second, int32_t third, int32_t value) {
    PktCS_ReqCardExchange request;
    const std::vector<card_id_t> ids = Player<Cards>().IdsAt(std::array{first, second, third});
    // IdsAt skips an index without a card, which leaves the list short.
    if (ids.size() != request.cardIds.size()) return;
    request.value = value;
    request.exchangeId = static_cast<int16_t>(exchangeId);
    std::ranges::copy(ids, request.cardIds.begin());
    SendRequest(request);
}

}  // namespace tavimor
