#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/lua/binding.h"
#include "engine/lua/results.h"
#include "player/card_attributes.h"
#include "player/equipment_bonus.h"

// What the getters of cards, teams and the bank have in common.
namespace tavimor {

// The card half unsigned, so 4294967295 for none, and the server half signed.
lua::Results IdResults(card_id_t id);

// A field of the card's record; no results for another key.
lua::Results ReadCardField(const sCardData& card, std::string_view key);
std::vector<lua::Key> CardFieldKeys();

// Getters of a card answer it apart from their tables.
inline constexpr lua::Key kMaxLevelKey{"max_level", "the highest level that the card can reach at its breach stage"};

// Each getter knows the "total_" keys from the first up to one of these.
enum class Total { Hp, Attack, Defense, MagicDefense, Celerity, HitRate, DodgeRate, CriticalRate, DeCriticalRate };

std::optional<Total> TotalNamed(std::string_view key, Total last);
// The keys from the first total up to the last.
std::span<const lua::Key> TotalKeys(Total last);

// Which of a card's advantages a total includes.
struct Depth {
    AttributeOptions options = {};
    std::optional<EquipmentBonus> equipment = {};
    double rateDivisor = 100;  // Equipment gives its rates in hundredths.
};

// With equipment, a card whose profession has no kind of attack has no result for its attack.
lua::Results ReadTotal(const sCardData& card, Total total, const Depth& depth);

}  // namespace tavimor
