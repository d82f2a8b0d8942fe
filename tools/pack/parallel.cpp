/*
 * Counts the cores the process may use and spreads a loop over threads, which draw their indexes
 * from one shared atomic counter, so a slow call holds up its own thread alone.
 */
#include "pack/parallel.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace tavimor::pack {

unsigned AllCores() {
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        return static_cast<unsigned>(std::max(1, CPU_COUNT(&allowed)));
    return std::max(1U, std::thread::hardware_concurrency());
}

unsigned FileJobs(unsigned jobs) {
    constexpr unsigned kMostThatOpenFiles = 4;
    return std::min(jobs, kMostThatOpenFiles);
}

void ForEachInParallel(size_t count, unsigned jobs, const std::function<void(size_t index)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto run = [&] {
        for (size_t index; (index = next++) < count;) {
            try {
                work(index);
            } catch (...) {
                const std::scoped_lock lock(failureLock);
                if (!failure) failure = std::current_exception();
                // Moves the counter past the end, so no thread begins another index; calls already
                // running finish.
                next = count;
            }
        }
    };
    std::vector<std::jthread> threads;
    // The caller works too, so 8 jobs over 3 indexes start 2 helpers; a count of 0 starts none
    // instead of wrapping below zero.
    const size_t helpers = std::min<size_t>(std::max(1U, jobs), count) - (count ? 1 : 0);
    for (size_t thread = 0; thread < helpers; ++thread) threads.emplace_back(run);
    run();
    threads.clear();  // joins them
    if (failure) std::rethrow_exception(failure);
}

}  // namespace tavimor::pack
