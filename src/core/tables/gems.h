#pragma once

namespace tavimor {

enum class GemColumn {
    Name = 1,
    Icon,
    Type = 4,
    Grade,
    AttributeIds,
    AttributeValues,
    ComposeToId,
    ComposeCost,
    BigIcon
};

}  // namespace tavimor
