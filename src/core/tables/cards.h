#pragma once

namespace tavimor {

// Table::Cards, by card template id. The skill columns are lists separated by "|", of which the first entry counts;
// so are those "ByStage", with an entry for each breach stage from 1.
enum class CardColumn {
    Name = 1,
    HeadIcon = 3,
    Text5 = 5,
    ProfessionIcon = 7,
    Force = 10,
    Quality = 12,
    AttributeFactor = 14,
    Profession = 18,
    ExperienceType = 20,
    ProfessionSkills = 26,
    GeneralSkills = 28,
    CaptainSkills = 30,
    ComboId = 32,
    MaxLevelByStage,
    HpBase,
    AttackBase,
    HpGrowth,
    AttackGrowth,
    DefenseBase,
    DefenseGrowth,
    MagicDefenseBase,
    MagicDefenseGrowth,
    HitRate = 48,
    DodgeRate,
    CelerityBase,
    CelerityGrowth,
    CriticalRate,
    DefenseFactor,
    ShortName = 65,
    SoulByStage = 71
};

// Table::CardEvolution, by card template id. A card that evolves no further has -1.
enum class CardEvolutionColumn { EvolvedId = 1, EvolveMoneyModulus, SkillUpMoneyModulus, MaterialSet };

// Table::Suits, whose rows are also the material sets of evolutions. Both are lists; -1 is an empty place.
enum class SuitColumn { ItemIds = 1, ItemCounts, FirstDescription, SecondDescription };

// Table::Professions: what one attribute point is worth.
enum class ProfessionColumn { Hp = 8, PhysicalAttack, Defense, MagicAttack, MagicDefense, Celerity };

}  // namespace tavimor
