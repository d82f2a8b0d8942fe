#pragma once

#include <cstdint>
#include <vector>

namespace tavimor {

// The indexes of the cards that a refining may use up, the cheapest first. Mode 1 also spares those whose
// profession skill has been raised far.
std::vector<int32_t> GetRefineStuffCards(int32_t mode);

}  // namespace tavimor
