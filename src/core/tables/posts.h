#pragma once

namespace tavimor {

// Table::Posts, from the lowest post upward. A bonus is a fraction: 0.1 adds a tenth.
enum class PostColumn {
    Name = 1,
    Text4 = 4,
    Text5,
    Requirement,
    Value7,
    Value9 = 9,
    HpBonus,
    PhysicalAttackBonus,
    MagicAttackBonus,
    DefenseBonus,
    MagicDefenseBonus,
    Value15
};

}  // namespace tavimor
