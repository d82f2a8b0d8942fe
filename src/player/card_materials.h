#pragma once

#include <set>

#include "player/cards.h"

// The cards that an operation uses up.
namespace tavimor {

// What the screens have picked, as card indexes. They pick again when the card list changes.
class MaterialSelection : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // -1 chooses none; another index without a card changes nothing. The choice follows its card through the list.
    void SetFusionMainCardByIndex(int32_t index);
    int32_t GetFusionMainCardIndex() const { return Player<Cards>().GetCardIndexById(fusionMainCard_); }

    std::set<int32_t> materialCardSet;
    std::set<int32_t> materialCardSetTemp;    // a working copy that the screen may discard
    std::vector<int32_t> evolveMaterialList;  // Scripts fill slots that exist, and nothing adds any.

private:
    card_id_t fusionMainCard_;
};

// The indexes of the cards that are in no team and have neither lock.
std::vector<int32_t> FreeCards();

// The same for one template's cards in an exchange, which the arena's lock does not prevent.
std::vector<int32_t> ExchangeableCards(int32_t templateId);
// The least valuable of them, or -1.
int32_t GetExchangeStuffCardById(int32_t templateId);

// Sends nothing unless all three indexes name cards.
void ReqExchangeCard(int32_t exchangeId, int32_t first, int32_t second, int32_t third, int32_t value);

}  // namespace tavimor
