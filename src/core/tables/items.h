#pragma once

namespace tavimor {

enum class ItemColumn {
    Name = 1,
    Icon,
    Description,
    Type,
    SubType,
    SortOrder,
    Category,
    GainCards,
    GainCardChips,
    GainEquipment,
    GainEquipmentChips,
    GainFood,
    GainExp,
    GainGold,
    GainReputation,
    AttachedItems,
    NeedLevel,
    Consume,
    DisplayValue = 20,
    GainHonor = 22,
    ComposeMaterial = 24,
    ComposeMaterialCount,
    ComposeTarget
};

}  // namespace tavimor
