#pragma once

#include <cstddef>
#include <functional>

namespace tavimor::pack {

// The number of threads that the pack's parallel work runs on when it is not told: one per core that the process may
// run on, as a container or `taskset` allows it.
unsigned AllCores();

// The threads for work that mostly opens and reads small files: a few, as the opening and the closing of a file take a
// lock of the whole process, which more threads spend their time waiting on.
unsigned FileJobs(unsigned jobs);

// Runs work(index) for every index below count on up to `jobs` threads, the calling one among them, each taking the
// next index as it is free. The first exception that a call throws is thrown here, once all have stopped; the indexes
// not yet begun are then left.
void ForEachInParallel(size_t count, unsigned jobs, const std::function<void(size_t index)>& work);

}  // namespace tavimor::pack
