#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "resources/table_columns.h"

namespace tavimor {
namespace skill_effect_columns {

// "Function(key)", followed by ", Function(All)" when "All" hands the column over as well.
template <TextArgument kFunction, TextArgument kKey, bool kInAll>
inline constexpr std::string_view kScripts =
    kInAll ? kJoined<kFunction, "(", kKey, "), ", kFunction, "(All)"> : kJoined<kFunction, "(", kKey, ")">;

// A column that scripts get only through "All".
template <TextArgument kFunction>
constexpr ColumnSpec InAll(size_t position, std::string_view name, EnumTabEleType type) {
    return {position, name, type, type == kString ? "a text for the scripts" : "a number for the scripts",
            kJoined<kFunction, "(All)">};
}

// A column with a key of its own, the column's name.
template <TextArgument kFunction, TextArgument kKey, bool kInAll = true>
constexpr ColumnSpec Keyed(size_t position, EnumTabEleType type, std::string_view meaning) {
    return {position, kKey.view(), type, meaning, kScripts<kFunction, kKey, kInAll>};
}

// The columns of both effect tables, which scripts get through kFunction; the table of general skills hands the heal
// effect and animation over in "All" as well, and adds `more`.
template <TextArgument kFunction, bool kHealInAll, size_t kMore>
consteval TableColumns<27 + kMore> Columns(std::string_view idMeaning, std::array<ColumnSpec, kMore> more) {
    constexpr auto inAll = InAll<kFunction>;
    const ColumnSpec shared[] = {
        {0, "id", kInt, idMeaning},
        inAll(1, "text1", kString),
        inAll(2, "text2", kString),
        Keyed<kFunction, "TargetFirstEffect">(3, kString, "the effect first shown on the target"),
        Keyed<kFunction, "TargetFirstAnim">(4, kString, "the animation first shown on the target"),
        inAll(5, "number5", kInt),
        inAll(6, "text6", kString),
        inAll(7, "text7", kString),
        inAll(8, "number8", kFloat),
        inAll(9, "number9", kInt),
        Keyed<kFunction, "DamageHitEffect">(10, kString, "the effect shown where a damaging hit lands"),
        Keyed<kFunction, "DamageHitAnim">(11, kString, "the animation shown where a damaging hit lands"),
        Keyed<kFunction, "HealHitEffect", kHealInAll>(12, kString, "the effect shown where a heal lands"),
        Keyed<kFunction, "HealHitAnim", kHealInAll>(13, kString, "the animation shown where a heal lands"),
        inAll(14, "number14", kFloat),
        inAll(15, "number15", kInt),
        Keyed<kFunction, "HitPointType">(16, kInt, "the hit-point type"),
        inAll(17, "text17", kString),
        inAll(18, "text18", kString),
        inAll(19, "number19", kFloat),
        inAll(20, "text20", kString),
        inAll(21, "text21", kString),
        inAll(22, "text22", kString),
        Keyed<kFunction, "HitSound">(23, kString, "the sound of the hit").Naming(kSounds),
        inAll(24, "text24", kString),
        Keyed<kFunction, "BeforeSkillInterval">(25, kFloat, "the pause before the skill"),
        Keyed<kFunction, "AfterSkillInterval">(26, kFloat, "the pause after the skill"),
    };
    TableColumns<27 + kMore> table{"by id, on each call", {}};
    std::copy(std::begin(shared), std::end(shared), table.columns);
    std::copy(more.begin(), more.end(), table.columns + std::size(shared));
    return table;
}

}  // namespace skill_effect_columns

// Table::SkillEffects: what a skill shows. Only the scripts know what the cells without a key of their own mean; "All"
// hands them over in column order, without the heal effect and animation.
inline constexpr auto kSkillEffects =
    skill_effect_columns::Columns<"GetTableData_SkillEffect", false, 0>("the skill's id", {});

// Table::GeneralSkillEffects: what a general skill shows, in the columns of Table::SkillEffects and two more. "All"
// hands every column over in column order.
inline constexpr auto kGeneralSkillEffects = skill_effect_columns::Columns<"GetTableData_GenSkillEffect", true, 2>(
    "the general skill's id",
    {{skill_effect_columns::Keyed<"GetTableData_GenSkillEffect", "SkillName">(27, kString, "the skill's name"),
      skill_effect_columns::Keyed<"GetTableData_GenSkillEffect", "Order">(28, kInt, "the skill's order")}});

// Table::SkillReadyScenes: what is shown as a hero gets ready for a combo skill. Only the scripts know what its texts
// mean.
inline constexpr TableColumns kSkillReadyScenes{
    "by id, on each call: a card's combo id (its column 32)",
    {
        {0, "id", kInt, "the combo id"},
        {1, "text1", kString, "a text for the scripts", "GetInSkillReadyInfoById"},
        {2, "text2", kString, "a text for the scripts", "GetInSkillReadyInfoById"},
        {3, "text3", kString, "a text for the scripts", "GetInSkillReadyInfoById"},
    }};

}  // namespace tavimor
