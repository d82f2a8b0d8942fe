/*
 * Keeps two separate records: a map of templates met, which Reset clears, and obtained flags,
 * which outlive Reset until the next full set overwrites them.
 */
#include "player/card_collection.h"

#include "base/numbers.h"
#include "base/value_cast.h"

namespace tavimor {

// Assignment can raise Seen to Owned, whereas emplace leaves an existing entry alone.
void CardCollection::AddCardCollectionByTableID(int32_t templateId, bool owned) {
    if (owned)
        cardCollection[templateId] = CollectionState::Owned;
    else
        cardCollection.emplace(templateId, CollectionState::Seen);
}

void CardCollection::ParseCollectionCell(std::string_view text) {
    if (text.empty()) return;
    const int32_t cell = CValueCast::strToInt(text);
    // The last digit is the state: 1042 gives template 104 as Owned.
    cardCollection.emplace(cell / 10, static_cast<CollectionState>(cell % 10));
}

void CardCollection::QuestCardObtainInfoInit(const CardObtainedFlags& flags) {
    for (size_t id = 0; id < cardObtainedStates_.size(); ++id) cardObtainedStates_[id] = flags.BitValue(id) == 1;
}

void CardCollection::SetCardObtainStatus(int32_t templateId) {
    if (bool* obtained = ElementAt(cardObtainedStates_, templateId)) *obtained = true;
}

bool CardCollection::GetCardObtainStatus(int32_t templateId) const { return ValueAt(cardObtainedStates_, templateId); }

}  // namespace tavimor
