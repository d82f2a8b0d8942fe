/*
 * Turns a card's record into Lua results looked up by key. Plain fields come from a table that
 * pairs each key with a small reader, while totals are computed when asked for: TotalNamed turns a
 * key into a Total, and ReadTotal then works it out to the Depth that the caller chose. The key
 * lists are taken from the same tables that the lookups search, so a new entry shows up in both.
 * Nothing here keeps any state.
 */
#include "script/card_values.h"

#include "script/getters.h"

namespace tavimor {

using lua::Results;

// Always two results, so whatever a caller adds after them moves by two places.
Results IdResults(card_id_t id) { return {static_cast<uint32_t>(id.cardId), id.svrId}; }

namespace {

using Card = const sCardData&;

// A reader may give more than one result, as the one for mId does. The readers capture nothing, so
// all that one needs has to come from the card it is handed.
constexpr Keyed<sCardData> kCardFields[] = {
    {"mId", [](Card c) { return IdResults(c.id); }, "two numbers: the card's id, unsigned, and its server id"},
    {"templateid", [](Card c) { return Results{c.templateId}; }, "the card's template id, its row in the card table"},
    {"level", [](Card c) { return Results{c.level}; }, "the card's level"},
    {"quality", [](Card c) { return Results{c.quality}; }, "the card's star quality"},
    {"leader_skill", [](Card c) { return Results{c.captainSkillId}; }, "the id of its captain skill, -1 for none"},
    {"reset_leader_skill", [](Card c) { return Results{c.learnableSkillId}; },
     "the id of the second captain skill that it carries, for a reset; -1 for none"},
    {"get_time", [](Card c) { return Results{c.getTime}; }, "when it was obtained, an unsigned number"},
    {"left_point", [](Card c) { return Results{c.leftPoint}; }, "its attribute points not yet allotted"},
    {"force_point", [](Card c) { return Results{c.points.Of(PointType::Force)}; }, "its allotted force points"},
    {"intelligence_point", [](Card c) { return Results{c.points.Of(PointType::Intelligence)}; },
     "its allotted intelligence points"},
    {"physical_point", [](Card c) { return Results{c.points.Of(PointType::Physical)}; },
     "its allotted physical points"},
    {"celerity_point", [](Card c) { return Results{c.points.Of(PointType::Celerity)}; },
     "its allotted celerity points"},
    {"break_point", [](Card c) { return Results{c.breakPoint}; }, "its breach stage, 1 to 3"},
    {"prof_level", [](Card c) { return Results{c.profLevel}; }, "the level of its profession skill"},
    {"ui_locked", [](Card c) { return Results{c.IsLocked()}; }, "whether the player has locked it, a boolean"},
    {"arena_locked", [](Card c) { return Results{c.HasCardState(CardState::ArenaLocked)}; },
     "whether the arena line-up has locked it, a boolean"},
};

// In the order of Total.
constexpr lua::Key kTotals[] = {
    {"total_hp", "the card's hp"},
    {"total_attack", "the card's attack, physical or magic as its profession fights"},
    {"total_defend", "the card's defence"},
    {"total_magic_defend", "the card's magic defence"},
    {"total_celerity", "the card's celerity"},
    {"total_hit_rate", "the card's hit rate, a number"},
    {"total_dodge_rate", "the card's dodge rate, a number"},
    {"total_critical_rate", "the card's critical rate, a number"},
    {"total_decritical_rate", "the card's critical resistance, which only equipment gives, a number"},
};

}  // namespace

Results ReadCardField(const sCardData& card, std::string_view key) { return ReadByKey(kCardFields, key, &card); }

std::vector<lua::Key> CardFieldKeys() { return KeysOf(kCardFields); }

// The place in kTotals doubles as the value of the enum, so an entry added to one has to be added
// to the other at the same place. With Celerity as last, places 0 to 4 are searched, and
// "total_hit_rate" at place 5 gives nullopt although the table has it.
std::optional<Total> TotalNamed(std::string_view key, Total last) {
    for (int total = 0; total <= static_cast<int>(last); ++total) {
        if (kTotals[total].name == key) return static_cast<Total>(total);
    }
    return std::nullopt;
}

// Total counts from 0, so the + 1 takes in last itself: Celerity is 4 and gives five keys. The
// span points into the constant table and stays valid.
std::span<const lua::Key> TotalKeys(Total last) { return std::span(kTotals).first(static_cast<size_t>(last) + 1); }

Results ReadTotal(const sCardData& card, Total total, const Depth& depth) {
    using enum AttributeId;
    // A default bonus stands in when none was given, which spares the sums a branch. Whether there
    // was one still matters for the attack below, so that case asks depth.equipment itself.
    const EquipmentBonus bonus = depth.equipment.value_or(EquipmentBonus());
    // Whole-number totals wrap around on overflow, where a plain signed addition would be
    // undefined.
    const auto sum = [&](int32_t own, AttributeId id) { return Results{WrappingAdd(own, bonus.Of(id))}; };
    // The divisor is a double, so the fraction survives: a bonus of 250 over 100 adds 2.5. The
    // result is a floating-point number even when the bonus adds nothing.
    const auto rate = [&](int32_t own, AttributeId id) { return Results{own + bonus.Of(id) / depth.rateDivisor}; };
    switch (total) {
        case Total::Hp: return sum(CalcHpMax(card, depth.options), Hp);
        case Total::Attack: {
            const AttackKind kind = AttackKindOf(card.Row());
            // The break leads to the empty results at the end. Without equipment, a card of kind
            // None goes on and is treated as physical.
            if (depth.equipment && kind == AttackKind::None) break;
            return sum(CalcAttachPower(card, depth.options), kind == AttackKind::Magic ? MagicAttack : PhysicalAttack);
        }
        case Total::Defense: return sum(CalcDefense(card, depth.options), Defense);
        case Total::MagicDefense: return sum(CalcMegiclDefense(card, depth.options), MagicDefense);
        case Total::Celerity: return sum(CalcCelerity(card, depth.options), Celerity);
        case Total::HitRate: return rate(CalcHitRate(card), Hit);
        case Total::DodgeRate: return rate(CalcDodgeRate(card), Dodge);
        case Total::CriticalRate: return rate(CalcCriticalRate(card), Critical);
        case Total::DeCriticalRate: return rate(0, DeCritical);
    }
    // Reached by the attack case that breaks out, and by a number outside Total.
    return {};
}

}  // namespace tavimor
