#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace tavimor::pack {

// The number of threads that the pack's parallel work runs on when it is not told: one per core.
unsigned AllCores();

// Runs work(index) for every index below count on up to `jobs` threads, the calling one among them, each taking the
// next index as it is free. The first exception that a call throws is thrown here, once all have stopped; the indexes
// not yet begun are then left.
void ForEachInParallel(size_t count, unsigned jobs, const std::function<void(size_t index)>& work);

// What work(index) gives for every index below count, on up to `jobs` threads, joined in the order of the indexes.
template <typename Item>
std::vector<Item> JoinInParallel(size_t count, unsigned jobs,
                                 const std::function<std::vector<Item>(size_t index)>& work) {
    std::vector<std::vector<Item>> each(count);
    ForEachInParallel(count, jobs, [&](size_t index) { each[index] = work(index); });
    std::vector<Item> joined;
    for (std::vector<Item>& items : each)
        joined.insert(joined.end(), std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    return joined;
}

}  // namespace tavimor::pack
