#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/numbers.h"

namespace tavimor {

// The order in which the screens show a list that is itself kept as it arrived. It must be rebuilt after each change.
class DisplayOrder {
public:
    // By rising `keyOf(entry, index)`. An entry whose key an earlier one has is left out, as the screens expect.
    template <class List, class KeyOf>
    void Rebuild(const List& list, KeyOf keyOf) {
        std::map<decltype(keyOf(list[0], 0)), int32_t> byKey;
        for (int32_t index = 0; index < CountOf(list); ++index) byKey.emplace(keyOf(list[index], index), index);
        indexes_.clear();
        for (const auto& entry : byKey) indexes_.push_back(entry.second);
    }
    void Clear() { indexes_.clear(); }

    // The list index shown at a position, or -1.
    int32_t IndexAt(int32_t position) const {
        const int32_t* index = ElementAt(indexes_, position);
        return index ? *index : -1;
    }

private:
    std::vector<int32_t> indexes_;
};

}  // namespace tavimor
