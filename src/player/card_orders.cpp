/*
 * Turns each sort type into a list of card indexes. KeyOf gives a card a row of numbers, Sorted
 * orders the bag by them, and Promote then pulls team members forward. The finished lists live in
 * the sortLists of Cards, where an empty list means one not built yet, so clearing them makes the
 * next look-up by position build afresh. The comparisons for normal, refine and decompose use the
 * same keys as the lists.
 */
#include "player/card_orders.h"

#include <algorithm>

#include "base/console.h"
#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/cards.h"
#include "player/card_attributes.h"
#include "player/constants.h"
#include "player/teams.h"

namespace tavimor {
namespace {

using Order = std::vector<int32_t>;

// Cards are listed by rising key, compared from its first number; those with equal keys stay in list order.
using SortKey = std::array<int64_t, 8>;

// Negating puts large values first under a rising sort: levels 40 and 30 become -40 and -30.
constexpr int64_t Falling(int64_t value) { return -value; }

SortKey NormalKey(const sCardData& card, int64_t group = 0) {
    return {group, Falling(card.quality), Falling(card.breakPoint), Falling(card.level), card.templateId};
}

SortKey DecomposeKey(const sCardData& card) { return {card.quality, card.breakPoint, card.level, card.templateId}; }

enum Readiness { kReady, kNotReady, kNoTableData };

// The result becomes the leading group of the Evolve order: ready cards first, then those that are
// not, then those whose tables lack a needed row or value.
Readiness EvolveReadiness(const sCardData& card) {
    constexpr int32_t kFirstLimitedSkill = 7;
    const TableRow evolution = FindRow(Table::CardEvolution, card.templateId);
    const std::optional<int32_t> maxLevel = ValueForStage(card.Row(), kCards["max_level"], card.breakPoint);
    const std::vector<int32_t> skills = string_split(card.Row().Text(kCards["prof_skill"]));
    if (!evolution || !maxLevel || skills.empty() || !FindRow(Table::ActiveSkills, skills[0])) return kNoTableData;

    const int32_t skillLimit = ValueAt(Constants().g_nInitSkill, WrappingSub(skills[0], kFirstLimitedSkill));
    // A card is finished when it has no evolved form, stands at the last breach stage and its
    // skill level equals the limit; if one of these fails, a card at its maximum level counts as
    // ready.
    const bool finished = evolution.Int(kCardEvolution["evolved_card_id"]) == -1 &&
                          card.breakPoint == kLastBreachStage && card.profLevel == skillLimit;
    return card.level < *maxLevel || finished ? kNotReady : kReady;
}

SortKey RefineKey(const sCardData& card) {
    const std::optional<int32_t> soul = ValueForStage(card.Row(), kCards["cardSoul"], card.breakPoint);
    // A missing soul value sorts last: 50 gives {0, 50}, none gives {1, 0}.
    return {!soul, soul.value_or(0)};
}

SortKey KeyOf(const sCardData& card, Card_Sort_Type type) {
    using enum Card_Sort_Type;
    switch (type) {
        case Normal:
        case Upgrade:
        case ResetSkill: return NormalKey(card);
        case Decompose: return DecomposeKey(card);
        case Evolve: return NormalKey(card, EvolveReadiness(card));
        // False sorts before true, so unlocked cards lead here; Lock negates the test to put the
        // locked ones first.
        case Breach: return {card.IsLocked(), Falling(card.level), card.leftPoint};
        case SkillUp: return {Falling(card.profLevel), Falling(card.breakPoint), Falling(card.level), card.templateId};
        case Leader:
        case Member: return {Falling(card.quality), Falling(card.breakPoint), Falling(card.level)};
        case Quality: return {card.IsLocked(), card.leftPoint};
        case SkillInit: return {card.IsLocked(), card.level};
        case Lock: return NormalKey(card, !card.IsLocked());
        case Refine: return RefineKey(card);
        // Equal keys for every card leave the list order as it is, because the sort is stable.
        case Unsorted: break;
    }
    return {};
}

SortKey KeyOf(const sCardData& card, Hero_Sort_Type type) {
    const int64_t hp = CalcHpMax(card);
    const int64_t attack = CalcAttachPower(card);
    const int64_t defense = CalcDefense(card);
    // The entries must follow the order of Hero_Sort_Type, whose value picks one; Star therefore
    // picks the template id.
    const std::array<int64_t, 6> byType{card.templateId, card.getTime, hp, card.level, attack, defense};
    // Quality leads whatever the type, so a card of quality 5 precedes one of quality 4 with more
    // hp, even in the Hp order.
    SortKey key{card.quality, ValueAt(byType, static_cast<int>(type)), hp, attack, defense, card.level, card.getTime};
    std::ranges::transform(key, key.begin(), Falling);
    return key;
}

// Each key is worked out once, as some take several table look-ups.
Order Sorted(auto type) {
    const Cards& cards = Player<Cards>();
    std::vector<SortKey> keys;
    Order order;
    for (const sCardData& card : cards.List()) {
        keys.push_back(KeyOf(card, type));
        order.push_back(CountOf(order));
    }
    std::ranges::stable_sort(order, [&](int32_t first, int32_t second) { return keys[first] < keys[second]; });
    for (int32_t& index : order) index = cards.GetCardIndexById(cards.List()[index].id);
    return order;
}

// Each member moves up to its place in the team; none moves down.
void Promote(Order& order, int32_t team) {
    for (int32_t place = 0; const card_id_t member : Player<Teams>().GetTeam(team)) {
        const auto entry = std::ranges::find(order, Player<Cards>().GetCardIndexById(member));
        // With order {4, 7, 2, 9} and a team of cards 2 and 9, 2 moves to place 0, giving {2, 4,
        // 7, 9}, then 9 to place 1, giving {2, 9, 4, 7}; the rest keep their relative order.
        if (entry != order.end() && entry - order.begin() > place) std::rotate(order.begin() + place, entry, entry + 1);
        // A member that is not in the order still uses up a place, so the next one aims for its
        // own slot number.
        ++place;
    }
}

Order sort_card(Card_Sort_Type type) {
    using enum Card_Sort_Type;
    constexpr std::array kBothTeamsFirst{Normal, Upgrade, Evolve, SkillUp, ResetSkill, Lock};
    const bool bothTeams = std::ranges::count(kBothTeamsFirst, type) > 0;
    Order order = Sorted(type);
    if (bothTeams || type == Member) Promote(order, Player<Teams>().nowTeamId);
    // Running second lets the PvP team take the front places from the current team.
    if (bothTeams) Promote(order, kPvPTeam);
    return order;
}

Order sort_Hero(Hero_Sort_Type type, int32_t team) {
    Order order = Sorted(type);
    Promote(order, team);
    return order;
}

Order* Cached(Card_Sort_Type type) { return ElementAt(Player<Cards>().sortLists.cards, static_cast<int>(type)); }
Order* Cached(Hero_Sort_Type type) { return ElementAt(Player<Cards>().sortLists.heroes, static_cast<int>(type)); }

Order* GetCardSortList(Card_Sort_Type type) {
    Order* order = Cached(type);
    if (order && order->empty()) *order = sort_card(type);
    return order;
}

int32_t IndexAt(const Order* order, int32_t position) {
    const int32_t* index = order ? ElementAt(*order, position) : nullptr;
    return index ? *index : -1;
}

int32_t PositionIn(const Order* order, int32_t index) {
    if (!order) return -1;
    const auto entry = std::ranges::find(*order, index);
    return entry == order->end() ? -1 : static_cast<int32_t>(entry - order->begin());
}

}  // namespace

int32_t GetCardIndexByOrder(Card_Sort_Type type, int32_t position) { return IndexAt(GetCardSortList(type), position); }

int32_t GetHeroIndexByOrder(Hero_Sort_Type type, int32_t position, int32_t team) {
    Order* order = Cached(type);
    // The team counts only when this call builds the order; a built one is used for whichever team
    // is asked.
    if (order && order->empty()) *order = sort_Hero(type, team);
    return IndexAt(order, position);
}

int32_t GetSortIndexByCardIndex(Card_Sort_Type type, int32_t index) { return PositionIn(Cached(type), index); }

int32_t GetSortIndexByHeroIndex(Hero_Sort_Type type, int32_t index) { return PositionIn(Cached(type), index); }

void removeCardInTeam(Card_Sort_Type type) {
    // Later cards move up, so positions read before this call no longer hold.
    if (Order* order = Cached(type))
        std::erase_if(*order, [](int32_t index) { return Player<Teams>().CardIsTeamMember(index); });
}

void ReSortCardListByMember(Card_Sort_Type type, int32_t team) {
    if (Order* order = GetCardSortList(type)) Promote(*order, team);
}

int32_t ReSortHeroListByLock() { return 0; }

bool compare_card_normal(const sCardData& first, const sCardData& second) {
    return NormalKey(first) < NormalKey(second);
}

bool compare_card_refine(const sCardData& first, const sCardData& second) {
    return RefineKey(first) < RefineKey(second);
}

bool compare_card_decompose(const sCardData& first, const sCardData& second) {
    return DecomposeKey(first) < DecomposeKey(second);
}

bool compare_hero_lock(const sCardData& first, const sCardData& second) {
    PrintLine("result1: {}      result2: {}", int{first.IsLocked()}, int{second.IsLocked()});
    return first.IsLocked() && !second.IsLocked();
}

bool card_compare_quality(int32_t firstTemplate, int32_t secondTemplate) {
    const TableRow first = FindRow(Table::Cards, firstTemplate);
    const TableRow second = FindRow(Table::Cards, secondTemplate);
    return first && second && first.Int(kCards["quality"]) > second.Int(kCards["quality"]);
}

}  // namespace tavimor
