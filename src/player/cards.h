#pragma once

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/game_tables.h"
#include "player/player_data.h"
#include "player/requests.h"
#include "protocol/cards.h"

// A card has two names: its id, and its "index", the position in the card list, which is how scripts know it and which
// shifts when an earlier card is removed.
namespace tavimor {

enum class PointType { Force, Intelligence, Physical, Celerity };

struct AttributePoints : std::array<int32_t, 4> {
    int32_t Of(PointType type) const { return at(static_cast<size_t>(type)); }
};

enum class CardState : uint32_t { ArenaLocked = 1, PlayerLocked = 2 };

inline constexpr int32_t kLastBreachStage = 3;

// A hero card that the player owns.
struct sCardData {
    TableRow Row() const { return FindRow(Table::Cards, templateId); }
    bool HasCardState(CardState bit) const { return (state & static_cast<uint32_t>(bit)) != 0; }
    void ToggleCardState(CardState bit) { state ^= static_cast<uint32_t>(bit); }
    bool IsLocked() const { return HasCardState(CardState::PlayerLocked); }

    card_id_t id;
    int32_t templateId = -1;
    int32_t level = 0;
    int32_t quality = 0;
    int32_t captainSkillId = -1;
    int32_t learnableSkillId = -1;
    uint32_t getTime = 0;   // Scripts read it, but the server's record has none.
    int32_t leftPoint = 0;  // not allotted yet
    AttributePoints points{};
    int32_t breakPoint = 0;  // the breach stage, 1 to 3
    int32_t profLevel = 0;
    uint32_t state = 0;
};

sCardData CardDataFromWire(const CardInfo& sent);

// Card indexes in each of the screens' orders; empty until player/card_orders.h builds one.
struct SortLists {
    std::array<std::vector<int32_t>, 14> cards;
    std::array<std::vector<int32_t>, 6> heroes;
};

// The cards in the bag, in the order in which they came. Pointers to them last until the list changes.
class Cards : public PlayerComponent {
public:
    void Reset() override { ClearAllCards(); }

    const std::vector<sCardData>& List() const { return cardList_; }
    int32_t GetCardNum() const;
    bool IsUserHaveCardByID(int32_t templateId) const;

    // Null or -1 for a card that is not there. Of two cards with one id the first is found. A card may be patched in
    // place, but for its id; the sort lists then stay as they are.
    sCardData* GetCardInfoByIndex(int32_t index);
    sCardData* GetCardInfoById(card_id_t id) { return GetCardInfoByIndex(GetCardIndexById(id)); }
    int32_t GetCardIndexById(card_id_t id) const;
    // Leaves out the indexes that name no card.
    std::vector<card_id_t> IdsAt(std::span<const int32_t> indexes) const;

    // Each of these empties the sort lists. Adding also marks the template as obtained.
    void AddCard(const sCardData& card);
    void SetCardData(int32_t index, const sCardData& card);
    void remove_one_card(card_id_t id);
    void RemoveCardsAt(std::span<const int32_t> indexes);
    void ClearAllCards();
    void ClearAllSortList() { sortLists = {}; }

    SortLists sortLists;

private:
    std::vector<sCardData> cardList_;
    std::unordered_map<int64_t, int32_t> cardIndexById_;
};

inline sCardData* CardAt(int32_t index) { return Player<Cards>().GetCardInfoByIndex(index); }
inline sCardData* FindCard(card_id_t id) { return Player<Cards>().GetCardInfoById(id); }

// For a request about one card. Nothing is sent for an index without a card.
void SendCardRequest(auto request, int32_t index) {
    if (!CardAt(index)) return;
    request.cardId = CardAt(index)->id;
    SendRequest(request);
}

// The mode is 2 after a mop-up has given an equipment chip, and otherwise 0.
void RequestCardInfo(uint32_t mode);

}  // namespace tavimor
