#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

// A benchmark is a small program whose main() measures and then reports its figures.
namespace tavimor::bench {

// The CPU time that one call of the work takes on this thread: the best of several timed runs.
double SecondsPerCall(const std::function<void()>& work);

// Prints the line that bench/run shows. A figure is good at or under its bound.
void Report(std::string_view name, double figure, double bound);

}  // namespace tavimor::bench
