#pragma once

#include "player/cards.h"

// The orders in which the screens list the cards. Each is built on first use and lasts until the card list changes.
namespace tavimor {

enum class Card_Sort_Type {
    Normal,
    Decompose,
    Upgrade,
    Evolve,
    Breach,
    SkillUp,
    ResetSkill,
    Leader,
    Member,
    Quality,
    SkillInit,
    Unsorted,
    Lock,
    Refine
};

enum class Hero_Sort_Type { Star, Time, Hp, Level, Attack, Defend };

// The card index at a position of the order; -1 for a position or order that does not exist.
int32_t GetCardIndexByOrder(Card_Sort_Type type, int32_t position);
int32_t GetHeroIndexByOrder(Hero_Sort_Type type, int32_t position, int32_t team);

// The other way round: the first position of a card index, or -1. These do not build the order.
int32_t GetSortIndexByCardIndex(Card_Sort_Type type, int32_t index);
int32_t GetSortIndexByHeroIndex(Hero_Sort_Type type, int32_t index);

// Takes the members of both teams out of the order, if it is built.
void removeCardInTeam(Card_Sort_Type type);

// Moves the team's members to the front of the order.
void ReSortCardListByMember(Card_Sort_Type type, int32_t team);
// Locked cards keep their places in the hero orders, so this changes nothing and answers 0.
int32_t ReSortHeroListByLock();

// The best card first: by quality, breach stage and level, then by rising template id.
bool compare_card_normal(const sCardData& first, const sCardData& second);
// The card that yields the least soul first.
bool compare_card_refine(const sCardData& first, const sCardData& second);
// The least valuable card first.
bool compare_card_decompose(const sCardData& first, const sCardData& second);
// A locked card before one that is not, and nothing else; logs both locks.
bool compare_hero_lock(const sCardData& first, const sCardData& second);
// Whether the first template has more stars than the second; false when either is not in the card table.
bool card_compare_quality(int32_t firstTemplate, int32_t secondTemplate);

}  // namespace tavimor
