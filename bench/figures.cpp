#include "figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace tavimor::bench {
namespace {

constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.1;

// Noise only ever adds time, so the fastest run is the truest.
class FastestRun : public benchmark::BenchmarkReporter {
public:
    double seconds = std::numeric_limits<double>::infinity();

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration) seconds = std::min(seconds, run.GetAdjustedCPUTime());
        }
    }
};

}  // namespace

double SecondsPerCall(const std::function<void()>& work) {
    const auto loop = [&](benchmark::State& state) {
        while (state.KeepRunning()) work();
    };
    benchmark::RegisterBenchmark("work", loop)
        ->Unit(benchmark::kSecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
    FastestRun fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    benchmark::ClearRegisteredBenchmarks();
    return fastest.seconds;
}

void Report(std::string_view name, double figure, double bound) { fmt::print("{}\t{:.3g}\t{}\n", name, figure, bound); }

}  // namespace tavimor::bench
