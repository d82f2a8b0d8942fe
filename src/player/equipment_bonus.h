#pragma once

#include <array>

#include "protocol/ids.h"

namespace tavimor {

struct sEquipmentInfo;

// As the equipment and gem tables number them.
enum class AttributeId {
    Hp,
    PhysicalAttack,
    MagicAttack,
    Defense,
    MagicDefense,
    Celerity,
    Hit,
    Dodge,
    Critical,
    DeCritical
};

// What some pieces of equipment, with their gems, add to a card.
class EquipmentBonus {
public:
    void Add(const sEquipmentInfo& piece);
    int32_t Of(AttributeId id) const { return totals_[static_cast<size_t>(id)]; }

private:
    void Add(int32_t attributeId, int32_t value);

    std::array<int32_t, 10> totals_{};
};

// Equipment belongs to the slots of the dungeon team; other cards have none.
EquipmentBonus GetTeamMemberEquipAddById(card_id_t card);

}  // namespace tavimor
