#pragma once

#include <array>
#include <map>
#include <string_view>

#include "player/player_data.h"
#include "protocol/constants.h"

namespace tavimor {

enum class CollectionState { Seen = 1, Owned };

// Which card templates the player has met since the login, and which he has ever obtained.
class CardCollection : public PlayerComponent {
public:
    void Reset() override { cardCollection.clear(); }

    // Seeing a card never takes its ownership back.
    void AddCardCollectionByTableID(int32_t templateId, bool owned);
    // A template id with its state as a further digit. A template that is known already stays as it is.
    void ParseCollectionCell(std::string_view text);

    void QuestCardObtainInfoInit(const CardObtainedFlags& flags);
    // A template beyond the flags is never obtained.
    void SetCardObtainStatus(int32_t templateId);
    bool GetCardObtainStatus(int32_t templateId) const;

    std::map<int32_t, CollectionState> cardCollection;

private:
    std::array<bool, 1024> cardObtainedStates_{};
};

}  // namespace tavimor
