#pragma once

#include <optional>

#include "player/cards.h"

namespace tavimor {

// What going from one level to the next costs and gives.
struct LevelStep {
    int32_t credit;
    int32_t gold;
    int32_t points;
};

// Nothing when the tables do not know that level or the card's experience type.
std::optional<LevelStep> StepFrom(const sCardData& card, int32_t level);

struct LevelPlan {
    int32_t level;
    int64_t credit;
    int64_t gold;
    int64_t points;
};

// As far towards `lastLevel` as the player can pay. The first step is always counted, so that the screen has a price
// to show.
std::optional<LevelPlan> PlanLevels(const sCardData& card, int32_t lastLevel);

}  // namespace tavimor
