#include "player/card_collection.h"

#include "base/numbers.h"

namespace tavimor {

void CardCollection::AddCardCollectionByTableID(int32_t templateId, bool owned) {
    if (owned)
        cardCollection[templateId] = CollectionState::Owned;
    else
        cardCollection.emplace(templateId, CollectionState::Seen);
}

void CardCollection::QuestCardObtainInfoInit(const CardObtainedFlags& flags) {
    for (size_t id = 0; id < cardObtainedStates_.size(); ++id) cardObtainedStates_[id] = flags.BitValue(id) == 1;
}

void CardCollection::SetCardObtainStatus(int32_t templateId) {
    if (bool* obtained = ElementAt(cardObtainedStates_, templateId)) *obtained = true;
}

bool CardCollection::GetCardObtainStatus(int32_t templateId) const { return ValueAt(cardObtainedStates_, templateId); }

}  // namespace tavimor
