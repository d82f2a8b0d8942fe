#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

// The only source of time in the library, so that tests can replace it. Usable from any thread.
namespace tavimor {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

// Calendar time since 1970. It jumps when the device's clock is set.
int64_t WallMicros();
inline int64_t WallSeconds() { return WallMicros() / kMicrosPerSecond; }

// The calendar fields of such a time in the device's time zone.
std::tm LocalTime(int64_t wallSeconds);

// Time since an arbitrary start. It never goes back.
int64_t SteadyMicros();
inline double SteadySeconds() { return static_cast<double>(SteadyMicros()) / kMicrosPerSecond; }

// While one of these lives, time stands still unless it is moved.
class ManualClock {
public:
    explicit ManualClock(int64_t wallSeconds);
    ~ManualClock();
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    void Advance(double seconds);
    // Sets the calendar alone, as a player changing the device's clock does.
    void SetWallSeconds(int64_t seconds) { wallMicros_ = seconds * kMicrosPerSecond; }

private:
    friend int64_t WallMicros();
    friend int64_t SteadyMicros();

    std::atomic<int64_t> wallMicros_;
    std::atomic<int64_t> steadyMicros_;
};

}  // namespace tavimor
