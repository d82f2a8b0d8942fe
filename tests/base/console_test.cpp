/*
 * Checks that console output goes to the right stream unchanged and that lines from several
 * threads do not mix. Both tests capture the process's real streams, print through the console and
 * log functions, and compare the captured text. A capture has to be fetched after the last print,
 * which for the threads means after they are joined.
 */
#include "base/console.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/log.h"

namespace tavimor {
namespace {

TEST(Console, EachStreamGetsItsTextAsItIsAndTheLogKeepsItsPrefix) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    PrintLine("pvp error");
    // Braces and percent signs inside an argument are plain text: the argument is not formatted a
    // second time.
    PrintErrorLine("NETWORK WARNING: {} message no process!", "%s{}%n");
    // An empty text still ends its line, hence the second newline expected below.
    PrintLine("{}", "");
    LogWarning("rate failed ");
    LogInfo("newcomernum = {}", 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "pvp error\n\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "NETWORK WARNING: %s{}%n message no process!\nwarning: rate failed \nnewcomernum = 3\n");
}

TEST(Console, LinesOfManyThreadsComeOutWhole) {
    constexpr int kThreads = 8;
    constexpr int kLines = 300;
    const std::string padding(300, '.');
    testing::internal::CaptureStdout();
    {
        // The threads join when this block ends, so nothing is still printing when the capture is
        // read.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&, thread] {
                for (int line = 0; line < kLines; ++line) PrintLine("{} {} {}", thread, line, padding);
            });
        }
    }
    std::istringstream out(testing::internal::GetCapturedStdout());
    std::set<std::string> lines;
    for (std::string line; std::getline(out, line);) lines.insert(line);
    // Thread and line number make each text unique, so 8 * 300 = 2400 different lines are due; a
    // torn or joined line would change the set.
    ASSERT_EQ(lines.size(), size_t{kThreads * kLines});
    for (int thread = 0; thread < kThreads; ++thread) {
        for (int line = 0; line < kLines; ++line) {
            EXPECT_TRUE(lines.contains(fmt::format("{} {} {}", thread, line, padding))) << thread << " " << line;
        }
    }
}

}  // namespace
}  // namespace tavimor
