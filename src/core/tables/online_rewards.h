#pragma once

namespace tavimor {

// A row is a line of rewards that come at one interval. CardIds is a list separated by "|".
enum class OnlineRewardColumn { Minutes = 1, Kind, Count, CardIds };

}  // namespace tavimor
