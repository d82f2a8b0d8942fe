#pragma once

#include <array>
#include <span>
#include <vector>

#include "player/player_data.h"
#include "protocol/gems.h"

namespace tavimor {

// The loose gems; those set into a piece are part of the piece.
class Gems : public PlayerComponent {
public:
    using List = std::vector<PropertyStone>;

    // Gems that the table gives no type are dropped.
    void SetStones(std::span<const PropertyStone> stones);
    // Null for a type outside 0 to 3.
    const List* GetStoneDataOfType(int32_t type) const;

private:
    std::array<List, 4> stones_;
};

void RequestStoneInfo();
void RequestStoneCompose(int32_t stoneId);

}  // namespace tavimor
