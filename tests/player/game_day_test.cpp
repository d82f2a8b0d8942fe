#include "player/game_day.h"

#include <gtest/gtest.h>

#include <ctime>

namespace tavimor::test {
namespace {

// In March 2021, eight hours east of Greenwich. Day 0 is the last of February.
uint32_t March(int day, int hour, int minute) {
    setenv("TZ", "EAST-8", 1);
    tzset();
    return 1'614'528'000 + (((day - 1) * 24 + hour) * 60 + minute) * 60;
}

TEST(GameDay, BeginsAtFourInTheMorning) {
    EXPECT_FALSE(IsFirstLoginOfDay(March(9, 23, 0), March(10, 3, 59)));
    EXPECT_TRUE(IsFirstLoginOfDay(March(9, 23, 0), March(10, 4, 1)));
    EXPECT_FALSE(IsFirstLoginOfDay(March(10, 4, 1), March(10, 23, 0)));
    EXPECT_TRUE(IsFirstLoginOfDay(March(0, 3, 59), March(1, 2, 0)));
    EXPECT_FALSE(IsFirstLoginOfDay(March(0, 4, 1), March(1, 2, 0)));
}

TEST(GameDay, WindowsRunFromTheGivenTimeOfDay) {
    EXPECT_EQ(ComPareTimeWithHM(4, 0, March(10, 3, 0), March(10, 3, 59)), DayWindow::Same);
    EXPECT_EQ(ComPareTimeWithHM(4, 0, March(10, 3, 0), March(10, 4, 0)), DayWindow::Other);
    EXPECT_EQ(ComPareTimeWithHM(4, 30, March(10, 4, 30), March(11, 4, 29)), DayWindow::Same);
    EXPECT_EQ(ComPareTimeWithHM(4, 30, March(10, 4, 30), March(10, 4, 29)), DayWindow::Other);
    EXPECT_EQ(ComPareTimeWithHM(4, 0, 0, March(10, 4, 0)), DayWindow::Other);
    EXPECT_EQ(ComPareTimeWithHM(24, 0, 0, 0), DayWindow::Invalid);
}

}  // namespace
}  // namespace tavimor::test
