/*
 * Finds where a day starts in local time, through the calendar for the game day and by subtracting
 * seconds for the 24-hour window.
 */
#include "player/game_day.h"

#include <ctime>

#include "base/clock.h"

namespace tavimor {

int64_t GameDayStart(int64_t time) {
    std::tm start = LocalTime(time);
    // At 02:30 on 1 March the day becomes 0, which mktime turns into the last of February.
    if (start.tm_hour < kGameDayStartHour) --start.tm_mday;
    start.tm_hour = kGameDayStartHour;
    start.tm_min = start.tm_sec = 0;
    // Lets mktime work out whether summer time holds at the start.
    start.tm_isdst = -1;
    return std::mktime(&start);
}

bool IsFirstLoginOfDay(int64_t lastLogin, int64_t now) {
    const int64_t dayStart = GameDayStart(now);
    return lastLogin < dayStart && dayStart < now;
}

DayWindow ComPareTimeWithHM(unsigned hour, unsigned minute, uint32_t time, uint32_t now) {
    if (hour > 23 || minute > 59) return DayWindow::Invalid;
    const std::tm local = LocalTime(time);
    const int64_t midnight =
        int64_t{time} - local.tm_hour * kSecondsPerHour - local.tm_min * kSecondsPerMinute - local.tm_sec;
    int64_t start = midnight + hour * kSecondsPerHour + minute * kSecondsPerMinute;
    // With 05:00 given and a time of 03:00, the window opens at 05:00 the day before.
    if (time < start) start -= kSecondsPerDay;
    return start <= now && now < start + kSecondsPerDay ? DayWindow::Same : DayWindow::Other;
}

}  // namespace tavimor
