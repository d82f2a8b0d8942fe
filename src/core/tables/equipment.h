#pragma once

namespace tavimor {

// The three "Attribute" columns are lists of equal length, separated by "|".
enum class EquipmentColumn {
    Name = 1,
    Icon,
    BigImage,
    Description,
    BodyPart,
    SellPrice = 7,
    StarLevel,
    AttributeIds,
    AttributeBases,
    AttributeGrowths,
    BaseMoney,
    MoneyOdds,
    AttributeExtra,
    ChipsNeeded,
    SocketValue2,
    SocketValue1,
    Slot
};

}  // namespace tavimor
