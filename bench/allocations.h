#pragma once

#include <cstddef>
#include <functional>

// Counts what a piece of work takes from the heap. A program that links allocations.cpp has its operator new replaced
// by one that counts, so only the benchmarks that report a count link it: the others are timed without it.
namespace tavimor::bench {

// The blocks that one call of the work allocates through operator new on this thread.
size_t AllocationsDuring(const std::function<void()>& work);

}  // namespace tavimor::bench
