#pragma once

#include "base/numbers.h"

// Looking records up by one of their fields: FindBy(mails, &Mail::id, id).
namespace tavimor {

// The position of the first match, or -1.
int32_t PositionBy(const auto& list, auto field, const auto& value) {
    for (int32_t position = 0; position < CountOf(list); ++position) {
        if (list[position].*field == value) return position;
    }
    return -1;
}

// The first match, or null.
auto* FindBy(auto& list, auto field, const auto& value) { return ElementAt(list, PositionBy(list, field, value)); }

// False, with nothing erased, for a position outside the list.
bool EraseAt(auto& list, int32_t position) {
    if (!ElementAt(list, position)) return false;
    list.erase(list.begin() + position);
    return true;
}

}  // namespace tavimor
