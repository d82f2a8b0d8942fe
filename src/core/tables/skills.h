#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::ActiveSkills: the profession skills, whose id is the first entry of a card's profession skill list.
inline constexpr TableColumns kActiveSkills{
    "by id, on each call: a card's first profession skill, or the skill of a battle action; a card whose skill has no "
    "row sorts as one without table data among those to evolve",
    {
        {0, "id", kInt, "the skill's id"},
        {1, "skill_Type", kInt, "the skill's type", "GetTableData_ProfSkill(skill_Type)"},
        {2, "name", kString, "its name; \"\" for a card whose skill has no row",
         "GetTableData_ProfSkill(name), GetHeroSkillInfo(name)"},
        {3, "desc", kString, "its description", "GetTableData_ProfSkill(desc), GetHeroSkillInfo(desc)"},
        {4, "actionType", kInt, "the skill type of a battle action that uses it; -1 for a skill without a row",
         "GetActionData"},
        {5, "level_limit", kInt, "its level limit", "GetTableData_ProfSkill(level_limit)"},
        {10, "skill_AttackType", kInt, "its attack type", "GetTableData_ProfSkill(skill_AttackType)"},
        {11, "skill_DamageModify", kFloat, "its damage modifier", "GetTableData_ProfSkill(skill_DamageModify)"},
        {12, "skill_EnmityModify", kFloat, "its enmity modifier", "GetTableData_ProfSkill(skill_EnmityModify)"},
        {16, "skill_DescBak", kString, "its backup description", "GetTableData_ProfSkill(skill_DescBak)"},
    }};

// Table::GeneralSkills: the general skills, whose id is the first entry of a card's general skill list.
inline constexpr TableColumns kGeneralSkills{
    "by id, on each call: a card's first general skill",
    {
        {0, "id", kInt, "the skill's id"},
        {1, "name", kString, "the skill's name; \"\" for a card whose skill has no row", "GetHeroSkillInfo(name)"},
        {2, "desc", kString, "its description", "GetHeroSkillInfo(desc)"},
    }};

// Table::CaptainSkills: the captain skills' file, which the library reads as Table::CaptainSkillBonuses.
inline constexpr TableColumnsView kCaptainSkills{"none: the library reads no column of it", {}};

// Table::CaptainSkillBonuses: the captain skills, whose bonus grows with the team members that share the skill. A
// bonus list's first number is the bonus percentage; an empty list gives none.
inline constexpr TableColumns kCaptainSkillBonuses{
    "by id, on each call: a card's first captain skill, or the skill of a team's captain",
    {
        {0, "id", kInt, "the captain skill's id"},
        {1, "Name", kString, "the skill's name", "GetTableData_CaptainSkill(Name), GetHeroSkillInfo(name)"},
        {2, "Describe", kString, "its description", "GetTableData_CaptainSkill(Describe), GetHeroSkillInfo(desc)"},
        {4, "AttributeType", kString, "a \"|\" list of the attribute types that it raises; the first counts",
         "GetTableData_CaptainSkill(AttributeType)"},
        {5, "szAttributeFactor0", kString, "a bonus list for a captain whom no other team member shares it with",
         "GetTableData_CaptainSkill(szAttributeFactor0), GetHeroSkillInfo(AttributeFactor0), GetCaptainSkillPercent"},
        {6, "szAttributeFactor1", kString, "the bonus list when one other member shares it", "GetCaptainSkillPercent"},
        {7, "szAttributeFactor2", kString, "the bonus list when two others share it", "GetCaptainSkillPercent"},
        {8, "szAttributeFactor3", kString, "the bonus list when three others share it", "GetCaptainSkillPercent"},
        {9, "szAttributeFactor4", kString, "the bonus list when four others share it", "GetCaptainSkillPercent"},
        {10, "SkillGrade", kInt, "its grade",
         "GetTableData_CaptainSkill(SkillGrade), GetHeroSkillInfo(prof_skill_level)"},
    }};

// Table::ComboSkills: the skills that cards of several combo ids (a card's column 32) make together.
inline constexpr TableColumns kComboSkills{
    "by id, from 0 to one less than the number of rows, on each call; by a battle's combined skill id",
    {
        {0, "id", kInt, "the combo skill's id"},
        {1, "name", kString, "the combo's name", "GetHeroSkillInfo(name)"},
        {2, "desc", kString, "its description", "GetHeroSkillInfo(desc)"},
        {13, "action", kString, "the action that the battle plays for it", "GetCombinedSkillAction"},
        {14, "condition", kString,
         "its condition, a text; the combo buffer, when it is filled, splits it at \"|\" into hero ids",
         "GetHeroSkillInfo(condition)"},
        ColumnSpec{15, "nameImage", kString, "the picture of its name in battle", "GetCombinedSkillNameImage"}.Naming(
            kPictures),
        {16, "members", kString,
         "a \"|\" list of the combo ids that take part; a card belongs to the combo once for each entry of its combo "
         "id",
         "GetHeroSkillCount, GetHeroSkillInfo(ids), GetHeroComboSkillColorByIndex"},
        ColumnSpec{17, "sound", kString, "the sound that the battle plays for it", "GetCombinedSkillSound"}.Naming(
            kSounds),
        {18, "shortname", kString, "its short name", "GetHeroSkillInfo(shortname)"},
        {19, "candidates", kString,
         "a \"|\" list of the card templates that may stand for a member; a combo without any gives nothing",
         "GetHeroSkillInfo(ids)", Ids("cards", "cards")},
        ColumnSpec{20, "combo_skill_Image", kString, "its picture", "GetHeroSkillInfo(combo_skill_Image)"}.Naming(
            kPictures),
    }};

// Table::PassiveSkills, which the game never loads.
inline constexpr TableColumns kPassiveSkills{
    "by id, on each call",
    {
        {0, "id", kInt, "the skill's id"},
        {1, "Name", kString, "the skill's name", "GetTableData_PassiveSkill(Name)"},
        {2, "Describe", kString, "its description", "GetTableData_PassiveSkill(Describe)"},
    }};

}  // namespace tavimor
