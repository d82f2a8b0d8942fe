#pragma once

#include <cstdint>

// The game's day begins at four in the morning, local time. All times are seconds since 1970.
namespace tavimor {

constexpr int kGameDayStartHour = 4;

// When the game day began in which the time lies.
int64_t GameDayStart(int64_t time);

// Whether the game day has changed since the previous login.
bool IsFirstLoginOfDay(int64_t lastLogin, int64_t now);

enum class DayWindow { Invalid = -1, Same, Other };

// Whether two times lie in the same 24 hours, counted from the given local hour and minute.
DayWindow ComPareTimeWithHM(unsigned hour, unsigned minute, uint32_t time, uint32_t now);

}  // namespace tavimor
