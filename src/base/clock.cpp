/*
 * Reads time from the system's clocks or, while a ManualClock lives, from that object, which
 * registers itself in one shared pointer.
 */
#include "base/clock.h"

#include <chrono>
#include <cmath>

#include "base/check.h"

namespace tavimor {
namespace {

constinit std::atomic<ManualClock*> manualClock = nullptr;

template <class Clock>
int64_t MicrosOf() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

}  // namespace

int64_t WallMicros() {
    const ManualClock* manual = manualClock;
    return manual ? manual->wallMicros_.load() : MicrosOf<std::chrono::system_clock>();
}

std::tm LocalTime(int64_t wallSeconds) {
    const std::time_t time = wallSeconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

int64_t SteadyMicros() {
    const ManualClock* manual = manualClock;
    return manual ? manual->steadyMicros_.load() : MicrosOf<std::chrono::steady_clock>();
}

ManualClock::ManualClock(int64_t wallSeconds)
    : wallMicros_(wallSeconds * kMicrosPerSecond), steadyMicros_(SteadyMicros()) {
    // A second clock alive at the same time stops the process.
    TAVIMOR_CHECK(manualClock.exchange(this) == nullptr);
}

ManualClock::~ManualClock() { manualClock = nullptr; }

void ManualClock::Advance(double seconds) {
    // Rounded once, so that both times move by the same amount: 0.25 seconds is 250000 in each.
    const int64_t micros = std::llround(seconds * kMicrosPerSecond);
    wallMicros_ += micros;
    steadyMicros_ += micros;
}

}  // namespace tavimor
