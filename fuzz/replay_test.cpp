/*
 * Replays saved findings and seeds through each registered target, with one test per target.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/files.h"
#include "support/log_capture.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

using Replay = testing::TestWithParam<std::pair<const std::string, TargetFactory>>;

// The sanitizers and the time limit are the judges here.
TEST_P(Replay, SurvivesItsSeedsAndEveryInputThatFoundABug) {
    const auto& [name, create] = GetParam();
    const test::LogCapture log;
    const std::unique_ptr<Target> target = create();
    std::error_code noFindings;
    // With an error code, a folder that doesn't exist gives an empty range instead of an
    // exception, so a target without findings still runs its seeds.
    for (const auto& file : std::filesystem::directory_iterator(TAVIMOR_REGRESSIONS "/" + name, noFindings))
        target->Run(ReadFile(file.path()).value());
    for (const Bytes& seed : target->Seeds()) target->Run(seed);
}

INSTANTIATE_TEST_SUITE_P(, Replay, testing::ValuesIn(Targets()), [](const auto& test) { return test.param.first; });

}  // namespace
}  // namespace tavimor::fuzz
