#include "script/card_values.h"

#include "script/getters.h"

namespace tavimor {

using lua::Results;

Results IdResults(card_id_t id) { return {static_cast<uint32_t>(id.cardId), id.svrId}; }

Results ReadCardField(const sCardData& card, std::string_view key) {
    using enum PointType;
    using Card = const sCardData&;
    static constexpr Keyed<sCardData> kKeys[] = {
        {"mId", [](Card c) { return IdResults(c.id); }},
        {"templateid", [](Card c) { return Results{c.templateId}; }},
        {"level", [](Card c) { return Results{c.level}; }},
        {"quality", [](Card c) { return Results{c.quality}; }},
        {"leader_skill", [](Card c) { return Results{c.captainSkillId}; }},
        {"reset_leader_skill", [](Card c) { return Results{c.learnableSkillId}; }},
        {"get_time", [](Card c) { return Results{c.getTime}; }},
        {"left_point", [](Card c) { return Results{c.leftPoint}; }},
        {"force_point", [](Card c) { return Results{c.points.Of(Force)}; }},
        {"intelligence_point", [](Card c) { return Results{c.points.Of(Intelligence)}; }},
        {"physical_point", [](Card c) { return Results{c.points.Of(Physical)}; }},
        {"celerity_point", [](Card c) { return Results{c.points.Of(Celerity)}; }},
        {"break_point", [](Card c) { return Results{c.breakPoint}; }},
        {"prof_level", [](Card c) { return Results{c.profLevel}; }},
        {"ui_locked", [](Card c) { return Results{c.IsLocked()}; }},
        {"arena_locked", [](Card c) { return Results{c.HasCardState(CardState::ArenaLocked)}; }},
    };
    return ReadByKey(kKeys, key, &card);
}

std::optional<Total> TotalNamed(std::string_view key, Total last) {
    constexpr std::string_view kKeys[] = {"total_hp",           "total_attack",        "total_defend",
                                          "total_magic_defend", "total_celerity",      "total_hit_rate",
                                          "total_dodge_rate",   "total_critical_rate", "total_decritical_rate"};
    for (int total = 0; total <= static_cast<int>(last); ++total) {
        if (kKeys[total] == key) return static_cast<Total>(total);
    }
    return std::nullopt;
}

Results ReadTotal(const sCardData& card, Total total, const Depth& depth) {
    using enum AttributeId;
    const EquipmentBonus bonus = depth.equipment.value_or(EquipmentBonus());
    const auto sum = [&](int32_t own, AttributeId id) { return Results{WrappingAdd(own, bonus.Of(id))}; };
    const auto rate = [&](int32_t own, AttributeId id) { return Results{own + bonus.Of(id) / depth.rateDivisor}; };
    switch (total) {
        case Total::Hp: return sum(CalcHpMax(card, depth.options), Hp);
        case Total::Attack: {
            const AttackKind kind = AttackKindOf(card.Row());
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
    return {};
}

}  // namespace tavimor
