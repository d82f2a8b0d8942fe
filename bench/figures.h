#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

// A benchmark is a small program whose main() measures and then reports its figures.
namespace tavimor::bench {

// The CPU time that one call of the work takes on this thread: the best of several timed runs.
double SecondsPerCall(const std::function<void()>& work);

// How many times as long a call of the work takes as one of the baseline, each the best of several timed runs. The
// two take turns, so that both meet the same noise, as a quiet and a busy stretch of the machine would tilt runs that
// come one after the other.
double TimeRatio(const std::function<void()>& work, const std::function<void()>& baseline);

// Prints the line that bench/run shows. A figure is good at or under its bound.
void Report(std::string_view name, double figure, double bound);

}  // namespace tavimor::bench
