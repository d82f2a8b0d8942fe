/*
 * Times work with Google Benchmark and keeps the fastest CPU time found under each name. Both
 * measuring functions register closures, run them through a reporter that records instead of
 * printing, and then clear the registry. That registry is shared by the whole process, so one
 * measurement must end before another begins.
 */
#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace tavimor::bench {
namespace {

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.1;

// Noise only ever adds time, so the fastest run of each work is the truest.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, double, std::less<>> seconds;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield rows for the mean, the median and the like, which are no runs
            // of their own.
            if (run.run_type != Run::RT_Iteration) continue;
            // The time is for one iteration, in seconds because Register() sets that unit.
            const auto [place, added] = seconds.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime());
            place->second = std::min(place->second, run.GetAdjustedCPUTime());
        }
    }
};

// The work is captured by reference, so it must live until RunRegistered() returns.
void Register(const char* name, const std::function<void()>& work, int repetitions) {
    benchmark::RegisterBenchmark(name,
                                 [&work](benchmark::State& state) {
                                     while (state.KeepRunning()) work();
                                 })
        ->Unit(benchmark::kSecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(repetitions);
}

void RunRegistered(FastestRuns& fastest) {
    benchmark::RunSpecifiedBenchmarks(&fastest);
    benchmark::ClearRegisteredBenchmarks();
}

}  // namespace

double SecondsPerCall(const std::function<void()>& work) {
    FastestRuns fastest;
    Register("work", work, kRepetitions);
    RunRegistered(fastest);
    return fastest.seconds.at("work");
}

double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline) {
    FastestRuns fastest;
    // One repetition per turn gives the order work, baseline, work, baseline. The reporter
    // outlives the turns and so keeps the best of all seven.
    for (int turn = 0; turn < kRepetitions; ++turn) {
        Register("work", work, 1);
        Register("baseline", baseline, 1);
        RunRegistered(fastest);
    }
    return fastest.seconds.at("work") / fastest.seconds.at("baseline");
}

void Report(std::string_view name, double figure, double bound) { fmt::print("{}\t{:.3g}\t{}\n", name, figure, bound); }

}  // namespace tavimor::bench
