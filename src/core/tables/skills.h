#pragma once

namespace tavimor {

enum class ActiveSkillColumn { Name = 2, Description, Type };

enum class GeneralSkillColumn { Name = 1, Description };

// Factors is the first of five lists, for one to five team members who share the skill.
enum class CaptainSkillColumn { Name = 1, Description, AttributeTypes = 4, Factors, Grade = 10 };

// Members lists combo ids (see kCards["combin_skill_id"]), Candidates the card templates that have them.
enum class ComboSkillColumn {
    Name = 1,
    Description,
    Action = 13,
    Condition,
    NameImage,
    Members,
    Sound,
    ShortName,
    Candidates,
    Image
};

}  // namespace tavimor
