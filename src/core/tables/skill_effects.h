#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::SkillEffects: what a skill shows. Only the scripts know what the cells without a key of their own mean; "All"
// hands them over in column order, without the heal effect and animation.
inline constexpr TableColumns kSkillEffects{
    "by id, on each call",
    {
        {0, "id", kInt, "the skill's id"},
        {1, "text1", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {2, "text2", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {3, "TargetFirstEffect", kString, "the effect first shown on the target",
         "GetTableData_SkillEffect(TargetFirstEffect), GetTableData_SkillEffect(All)"},
        {4, "TargetFirstAnim", kString, "the animation first shown on the target",
         "GetTableData_SkillEffect(TargetFirstAnim), GetTableData_SkillEffect(All)"},
        {5, "number5", kInt, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {6, "text6", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {7, "text7", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {8, "number8", kFloat, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {9, "number9", kInt, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {10, "DamageHitEffect", kString, "the effect shown where a damaging hit lands",
         "GetTableData_SkillEffect(DamageHitEffect), GetTableData_SkillEffect(All)"},
        {11, "DamageHitAnim", kString, "the animation shown where a damaging hit lands",
         "GetTableData_SkillEffect(DamageHitAnim), GetTableData_SkillEffect(All)"},
        {12, "HealHitEffect", kString, "the effect shown where a heal lands",
         "GetTableData_SkillEffect(HealHitEffect)"},
        {13, "HealHitAnim", kString, "the animation shown where a heal lands", "GetTableData_SkillEffect(HealHitAnim)"},
        {14, "number14", kFloat, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {15, "number15", kInt, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {16, "HitPointType", kInt, "the hit-point type",
         "GetTableData_SkillEffect(HitPointType), GetTableData_SkillEffect(All)"},
        {17, "text17", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {18, "text18", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {19, "number19", kFloat, "a number for the scripts", "GetTableData_SkillEffect(All)"},
        {20, "text20", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {21, "text21", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {22, "text22", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {23, "HitSound", kString, "the sound of the hit",
         "GetTableData_SkillEffect(HitSound), GetTableData_SkillEffect(All)"},
        {24, "text24", kString, "a text for the scripts", "GetTableData_SkillEffect(All)"},
        {25, "BeforeSkillInterval", kFloat, "the pause before the skill",
         "GetTableData_SkillEffect(BeforeSkillInterval), GetTableData_SkillEffect(All)"},
        {26, "AfterSkillInterval", kFloat, "the pause after the skill",
         "GetTableData_SkillEffect(AfterSkillInterval), GetTableData_SkillEffect(All)"},
    }};

// Table::GeneralSkillEffects: what a general skill shows, in the columns of Table::SkillEffects and two more. "All"
// hands every column over in column order.
inline constexpr TableColumns kGeneralSkillEffects{
    "by id, on each call",
    {
        {0, "id", kInt, "the general skill's id"},
        {1, "text1", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {2, "text2", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {3, "TargetFirstEffect", kString, "the effect first shown on the target",
         "GetTableData_GenSkillEffect(TargetFirstEffect), GetTableData_GenSkillEffect(All)"},
        {4, "TargetFirstAnim", kString, "the animation first shown on the target",
         "GetTableData_GenSkillEffect(TargetFirstAnim), GetTableData_GenSkillEffect(All)"},
        {5, "number5", kInt, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {6, "text6", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {7, "text7", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {8, "number8", kFloat, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {9, "number9", kInt, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {10, "DamageHitEffect", kString, "the effect shown where a damaging hit lands",
         "GetTableData_GenSkillEffect(DamageHitEffect), GetTableData_GenSkillEffect(All)"},
        {11, "DamageHitAnim", kString, "the animation shown where a damaging hit lands",
         "GetTableData_GenSkillEffect(DamageHitAnim), GetTableData_GenSkillEffect(All)"},
        {12, "HealHitEffect", kString, "the effect shown where a heal lands",
         "GetTableData_GenSkillEffect(HealHitEffect), GetTableData_GenSkillEffect(All)"},
        {13, "HealHitAnim", kString, "the animation shown where a heal lands",
         "GetTableData_GenSkillEffect(HealHitAnim), GetTableData_GenSkillEffect(All)"},
        {14, "number14", kFloat, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {15, "number15", kInt, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {16, "HitPointType", kInt, "the hit-point type",
         "GetTableData_GenSkillEffect(HitPointType), GetTableData_GenSkillEffect(All)"},
        {17, "text17", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {18, "text18", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {19, "number19", kFloat, "a number for the scripts", "GetTableData_GenSkillEffect(All)"},
        {20, "text20", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {21, "text21", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {22, "text22", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {23, "HitSound", kString, "the sound of the hit",
         "GetTableData_GenSkillEffect(HitSound), GetTableData_GenSkillEffect(All)"},
        {24, "text24", kString, "a text for the scripts", "GetTableData_GenSkillEffect(All)"},
        {25, "BeforeSkillInterval", kFloat, "the pause before the skill",
         "GetTableData_GenSkillEffect(BeforeSkillInterval), GetTableData_GenSkillEffect(All)"},
        {26, "AfterSkillInterval", kFloat, "the pause after the skill",
         "GetTableData_GenSkillEffect(AfterSkillInterval), GetTableData_GenSkillEffect(All)"},
        {27, "SkillName", kString, "the skill's name",
         "GetTableData_GenSkillEffect(SkillName), GetTableData_GenSkillEffect(All)"},
        {28, "Order", kInt, "the skill's order",
         "GetTableData_GenSkillEffect(Order), GetTableData_GenSkillEffect(All)"},
    }};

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
