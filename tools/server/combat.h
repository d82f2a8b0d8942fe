#pragma once

#include <vector>

#include "protocol/battle_record.h"

namespace tavimor::server {

// Fights until a side has fallen or the rounds are used up. Each member in turn strikes the first opponent that stands,
// for a quarter of its own full health.
Combat_Unit_Data Fight(std::vector<Combat_Member_t> members);

}  // namespace tavimor::server
