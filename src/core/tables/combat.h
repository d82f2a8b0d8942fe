#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::CombatScenes: the pictures and music of a battle's scene.
inline constexpr TableColumns kCombatScenes{
    "by id, on each call",
    {
        {0, "id", kInt, "the scene's id"},
        ColumnSpec{1, "BeginAreaImage", kString, "the picture of the area where the battle begins",
                   "GetTableData_CombatScene(BeginAreaImage)"}
            .Naming(kPictures),
        ColumnSpec{2, "BackgroundImage", kString, "the picture behind the battle",
                   "GetTableData_CombatScene(BackgroundImage)"}
            .Naming(kPictures),
        ColumnSpec{3, "EndAreaImage", kString, "the picture of the area where the battle ends",
                   "GetTableData_CombatScene(EndAreaImage)"}
            .Naming(kPictures),
        ColumnSpec{4, "WinAreaImage", kString, "the picture of the area shown on a win",
                   "GetTableData_CombatScene(WinAreaImage)"}
            .Naming(kPictures),
        ColumnSpec{5, "PushBGMFile", kString, "the music played as the battle advances",
                   "GetTableData_CombatScene(PushBGMFile)"}
            .Naming(kSounds),
        ColumnSpec{6, "FinalBGMFile", kString, "the music of the final fight", "GetTableData_CombatScene(FinalBGMFile)"}
            .Naming(kSounds),
    }};

// Table::Conditions: how a condition is shown.
inline constexpr TableColumns kConditions{
    "by id, on each call",
    {
        {0, "id", kInt, "the condition's id"},
        ColumnSpec{2, "Icon", kString, "the condition's icon",
                   "GetTableData_Condition(Icon), GetTableData_Condition(All)"}
            .Naming(kPictures),
        {3, "Effect", kString, "its effect", "GetTableData_Condition(Effect), GetTableData_Condition(All)"},
    }};

// Table::ReviveCosts, which the game never loads: what reviving the hero costs, by the revivals so far.
inline constexpr TableColumns kReviveCosts{
    "by id, on each call: the number of revivals, lowered to one less than the number of rows",
    {
        {0, "id", kInt, "the number of revivals so far; the last row holds for all later ones"},
        {1, "cost", kInt, "what the revival costs", "GetResurgeCost"},
    }};

// Table::TeamReviveCosts, which the game never loads: the same for reviving the team.
inline constexpr TableColumns kTeamReviveCosts{
    "by id, on each call: the number of revivals, lowered to one less than the number of rows",
    {
        {0, "id", kInt, "the number of revivals so far; the last row holds for all later ones"},
        {1, "cost", kInt, "what the revival costs", "GetProresurgeCost"},
    }};

}  // namespace tavimor
