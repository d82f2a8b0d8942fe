// How many threads the pack's parallel work takes, and that each index is worked on once.
#include "pack/parallel.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace tavimor::pack {
namespace {

// The cores that the process may run on, as `taskset` or a container sets them, not all that the machine has.
TEST(Parallel, AllCoresAreThoseThatTheProcessMayRunOn) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    cpu_set_t one;
    CPU_ZERO(&one);
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (!CPU_ISSET(core, &before)) continue;
        CPU_SET(core, &one);
        break;
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
    const unsigned allowed = AllCores();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    EXPECT_EQ(allowed, 1U);
    EXPECT_EQ(AllCores(), static_cast<unsigned>(CPU_COUNT(&before)));
}

TEST(Parallel, WorksOnEachIndexOnceAndHandsOnTheFirstFailure) {
    std::vector<std::atomic<int>> done(1000);
    ForEachInParallel(done.size(), 8, [&](size_t index) { ++done[index]; });
    for (const std::atomic<int>& times : done) EXPECT_EQ(times, 1);
    EXPECT_THROW(ForEachInParallel(done.size(), 8,
                                   [](size_t index) {
                                       if (index == 500) throw std::runtime_error("failed");
                                   }),
                 std::runtime_error);
}

}  // namespace
}  // namespace tavimor::pack
