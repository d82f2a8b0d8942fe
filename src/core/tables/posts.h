#pragma once

namespace tavimor {

// Table::Posts, from the lowest post upward. A bonus is a fraction: 0.1 adds a tenth.
enum class PostColumn {
    Name = 1,
    Requirement = 6,
    HpBonus = 10,
    PhysicalAttackBonus,
    MagicAttackBonus,
    DefenseBonus,
    MagicDefenseBonus
};

}  // namespace tavimor
