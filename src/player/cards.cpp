/*
 * Holds the bag as a list plus a map from card id to list position, and the two must agree after a
 * change. Adding appends to both and removing rebuilds the map; both empty the sort lists, whose
 * indexes may no longer fit. Records from the server become cards through CardDataFromWire.
 */
#include "player/cards.h"

#include "base/lists.h"
#include "core/tables/cards.h"
#include "player/card_collection.h"
#include "player/requests.h"

namespace tavimor {

// The quality comes from the template's table row rather than from the server's record.
sCardData CardDataFromWire(const CardInfo& sent) {
    return {.id = sent.cardId,
            .templateId = sent.templateId,
            .level = sent.level,
            .quality = FindRow(Table::Cards, sent.templateId).Int(kCards["quality"]),
            .captainSkillId = sent.leaderSkill,
            .learnableSkillId = sent.resetLeaderSkill,
            .leftPoint = sent.freePoints,
            .points = {{sent.forcePoints, sent.intelligencePoints, sent.physicalPoints, sent.celerityPoints}},
            .breakPoint = sent.breachStage,
            .profLevel = sent.profLevel,
            .state = sent.stateBits};
}

int32_t Cards::GetCardNum() const { return CountOf(cardList_); }

bool Cards::IsUserHaveCardByID(int32_t templateId) const {
    return FindBy(cardList_, &sCardData::templateId, templateId) != nullptr;
}

sCardData* Cards::GetCardInfoByIndex(int32_t index) { return ElementAt(cardList_, index); }

int32_t Cards::GetCardIndexById(card_id_t id) const {
    const auto entry = cardIndexById_.find(id.toInt64());
    return entry == cardIndexById_.end() ? -1 : entry->second;
}

std::vector<card_id_t> Cards::IdsAt(std::span<const int32_t> indexes) const {
    std::vector<card_id_t> ids;
    for (const int32_t index : indexes) {
        if (const sCardData* card = ElementAt(cardList_, index)) ids.push_back(card->id);
    }
    return ids;
}

void Cards::AddCard(const sCardData& card) {
    Player<CardCollection>().SetCardObtainStatus(card.templateId);
    // This must precede push_back, while the count still equals the new card's index: 3 cards give
    // index 3. A repeated id keeps its first entry.
    cardIndexById_.emplace(card.id.toInt64(), GetCardNum());
    cardList_.push_back(card);
    ClearAllSortList();
}

// The id map is not updated, so the new data must keep the id of the card it replaces.
void Cards::SetCardData(int32_t index, const sCardData& card) {
    if (sCardData* place = GetCardInfoByIndex(index)) *place = card;
    ClearAllSortList();
}

void Cards::remove_one_card(card_id_t id) {
    EraseAt(cardList_, GetCardIndexById(id));
    cardIndexById_.clear();
    for (int32_t index = 0; const sCardData& card : cardList_) cardIndexById_.emplace(card.id.toInt64(), index++);
    ClearAllSortList();
}

void Cards::RemoveCardsAt(std::span<const int32_t> indexes) {
    // Ids are gathered first because each removal shifts the rest: after removing index 1, the
    // card once at 2 is at 1.
    for (const card_id_t id : IdsAt(indexes)) remove_one_card(id);
}

void Cards::ClearAllCards() {
    cardList_.clear();
    cardIndexById_.clear();
    ClearAllSortList();
}

void RequestCardInfo(uint32_t mode) {
    PktCS_ReqCardInfo request;
    request.mode = mode;
    SendEnterGameRequest(request);
}

}  // namespace tavimor
