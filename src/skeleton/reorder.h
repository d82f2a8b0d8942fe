#pragma once

#include <vector>

#include "base/numbers.h"

namespace tavimor {

// Takes an element out and puts it back at another index. False, with no change, unless both are in the list and
// differ.
template <class T>
bool MoveElement(std::vector<T>& list, int from, int to) {
    if (from == to || !ElementAt(list, from) || !ElementAt(list, to)) return false;
    T element = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(element));
    return true;
}

}  // namespace tavimor
