#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/treasures.h"

namespace tavimor {

// The treasures that the player owns. Which one is in use is part of the account record.
class Treasures : public PlayerComponent {
public:
    void Reset() override { cimeliaList.clear(); }

    // Sets the level, and adds the treasure if it is new.
    void SetCimeliaInfo(int32_t id, int32_t level);
    // Both 0 for a treasure that is not owned.
    int32_t LevelOf(int32_t id) const;
    int32_t AttributePointsOf(int32_t id) const;

    std::vector<CimeliaInfo> cimeliaList;
};

void RequestCimeliaInfo();
void RequestChangeCimelia(int32_t id);

}  // namespace tavimor
