/*
 * Chooses the cards for refining by filtering the player's list on quality, lock, skill and team
 * membership, then ordering what is left.
 */
#include "player/refining.h"

#include <algorithm>

#include "base/numbers.h"
#include "player/card_orders.h"
#include "player/teams.h"

namespace tavimor {
namespace {

constexpr int kLowestQuality = 3;
constexpr int kHighestQuality = 5;
constexpr int kSpareSkilledCards = 1;
constexpr int kHighestUnskilledLevel = 3;

bool IsRefineStuff(const sCardData& card, int32_t mode) {
    // In mode 1, a card at profLevel 3 may still be used and one at 4 is spared.
    if (mode == kSpareSkilledCards && card.profLevel > kHighestUnskilledLevel) return false;
    return card.quality >= kLowestQuality && card.quality <= kHighestQuality && !card.IsLocked();
}

}  // namespace

std::vector<int32_t> GetRefineStuffCards(int32_t mode) {
    const std::vector<sCardData>& cards = Player<Cards>().List();
    std::vector<int32_t> indexes;
    for (int32_t index = 0; index < CountOf(cards); ++index) {
        if (IsRefineStuff(cards[index], mode) && !Player<Teams>().CardIsTeamMember(index)) indexes.push_back(index);
    }
    // Indexes are sorted, not cards, so they fit the list only until it changes; equal cards keep
    // their list order.
    std::ranges::stable_sort(indexes, [&](int32_t a, int32_t b) { return compare_card_refine(cards[a], cards[b]); });
    return indexes;
}

}  // namespace tavimor
