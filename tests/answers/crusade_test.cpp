/*
 * Checks the daily boss fight, from its opening window through cooldowns and ranks to the reward,
 * in three time zones. The fixture sets the zone, the constants and the boss, and each
 * parameterised test then moves the clock or sends fight answers and reads the screen values
 * through the script interface. The weekday calculation is tested separately, without the fixture.
 */
#include "protocol/crusade.h"

#include "player/constants.h"
#include "player/crusade.h"
#include "support/game/pvp_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

// The names are POSIX zone strings, where the sign is reversed: EAST-8 is eight hours ahead of
// UTC. There it is already Wednesday, so today is 2, counted from Monday as 0; the other two zones
// are still on Tuesday, 1.
struct Zone {
    const char* name;
    int today;
    const char* window;
};

// GoogleTest finds this by argument type and prints the zone's name instead of the raw bytes of
// the struct.
void PrintTo(const Zone& zone, std::ostream* out) { *out << zone.name; }

// The clock stands at Tuesday 22:13:20 UTC, inside a window from 22:05 to 23:35 UTC.
class CrusadeDay : public PvpTest, public testing::WithParamInterface<Zone> {
protected:
    CrusadeDay() {
        // The zone has to be in place before the client computes the day or the window in local
        // time.
        setenv("TZ", GetParam().name, 1);
        tzset();
        SetTable(Table::CrusadeBosses, {{3, {{1, "a"}, {2, "b"}, {3, "c"}}}});
        // All days get the same entry. The start text means 6:05 in the EAST-8 zone, and 5400
        // seconds later it is 7:35; the other zones show the same moments in their own time.
        Player<ServerConstants>().g_sCrusadeData.fill({.cooldownMinutes = 10,
                                                       .cooldownStepMinutes = 5,
                                                       .startText = "2|6|5",
                                                       .durationSeconds = 5400,
                                                       .cooldownPricePerMinute = 10,
                                                       .rankRewards = "300|200"});
        RunChunk("Global:ResetCrusadeInfo()");
        EXPECT_EQ(server.Expect<PktCS_ReqMobBossInfo>().bossIndex, GetParam().today);
        PktSC_AckMobBossInfo boss;
        boss.bossState = 0;
        boss.bossHp = boss.bossMaxHp = 1000;
        boss.ranking = {{"Top", 123456}};
        boss.windowStart = kStartTime - 500;
        boss.windowEnd = kStartTime + 4900;
        server.Answer(boss);
        EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_CRUSADE_BEFORE"));
    }

    // The numbers begin with the seconds left in the window, the seconds of cooldown and the price
    // of skipping it; the fourth is the share of the boss's health taken so far. State 3 goes with
    // no cooldown, 2 with a running one and 0 with a closed window.
    static void ExpectScreen(int state, const std::string& numbers) {
        EXPECT_EQ(Call("Global:GetCrusadeInfo(3)"), "a b c " + std::string(GetParam().window) + " " + numbers);
        EXPECT_EQ(Call("(Global:GetCrusadeState())"), std::to_string(state));
    }

    // Repeating this sends the same 250 damage again, and the share on the screen grows from 0.25
    // to 0.5.
    void Fight() {
        auto fight = WithResult<PktSC_AckMobBoss>(0);
        fight.damage = 250;
        fight.bossHp = 750;
        fight.bossMaxHp = 1000;
        server.Answer(fight);
    }
};

// In the last zone the window runs across midnight.
INSTANTIATE_TEST_SUITE_P(, CrusadeDay,
                         testing::Values(Zone{"EAST-8", 2, "6:05 - 7:35"}, Zone{"WEST+5", 1, "17:05 - 18:35"},
                                         Zone{"EAST-1", 1, "23:05 - 0:35"}));

TEST_P(CrusadeDay, EachFightBringsALongerCooldown) {
    ExpectScreen(3, "4900 0 0 0 0 0");
    RunChunk("Global:ReqCrusadeBoss(3)");
    ExpectRequest(125, "88776655 44332211 03 LINEUP");
    Fight();
    ExpectBattleOfType("2");
    EXPECT_EQ(Call("Global:GetCrusadeBossHp()"), "0.75");

    clock.Advance(539);
    // 600 - 539 leaves 61 seconds, which count as two started minutes at 10 each, hence the price
    // 20.
    ExpectScreen(2, "4361 61 20 0.25 0 0.25");
    clock.Advance(61);
    ExpectScreen(3, "4300 0 0 0.25 0 0.25");

    Fight();
    ExpectScreen(2, "4300 600 100 0.5 0 0.25");
    // The second cooldown lasts 10 + 5 minutes, or 900 seconds, so one second is left after 899,
    // although the screen began at 600. That second still costs a whole minute.
    clock.Advance(899);
    ExpectScreen(2, "3401 1 10 0.5 0 0.25");
    // One second more than the 3401 left closes the window, while the damage share remains.
    clock.Advance(3402);
    ExpectScreen(0, "0 0 0 0.5 0 0.25");
}

// Once a day's fight is over, its screen shows the next day's window; after Sunday comes the extra eighth entry,
// and after that Monday. The entries differ in their minute only, so the zone shifts their hours alike.
TEST_P(CrusadeDay, AClosedDayAnnouncesTheWindowOfTheNext) {
    // Swaps the minutes and keeps the hours: with ":20" and ":50", "23:05 - 0:35" becomes "23:20 -
    // 0:50".
    const auto window = [](const char* start, const char* end) {
        std::string text = GetParam().window;
        text.replace(text.find(":05"), 3, start);
        text.replace(text.find(":35"), 3, end);
        return text;
    };
    const std::vector<std::pair<int, const char*>> starts = {{0, "2|6|10"}, {6, "2|6|20"}, {7, "2|6|25"}};
    for (const auto& [day, start] : starts) Player<ServerConstants>().g_sCrusadeData[day].startText = start;
    SetTable(Table::CrusadeBosses, {{6, {{1, "a"}}}, {7, {{1, "a"}}}});
    const auto timeText = [](int day) {
        return Call("(select(4, Global:GetCrusadeInfo(" + std::to_string(day) + ")))");
    };

    EXPECT_EQ(Call("(Global:GetCrusadeState())"), "3");
    EXPECT_EQ(timeText(6), window(":20", ":50"));
    // A boss without health ends the day with no change to the clock. Entry 6 then shows the
    // window of entry 7, and entry 7 that of entry 0.
    Player<Crusade>().info.bossHp = 0;
    EXPECT_EQ(Call("(Global:GetCrusadeState())"), "0");
    EXPECT_EQ(timeText(6), window(":25", ":55"));
    EXPECT_EQ(timeText(7), window(":10", ":40"));
}

TEST_P(CrusadeDay, RanksAreShownAndTheRewardIsAppliedOnce) {
    // Shares are stored in ten-thousandths of a percent, so 123456 shows as 12.346. Ranks count
    // from 1, and rank 0 has no reward.
    ExpectCalls({{"Global:GetCrusadeRankInfo(1)", "Top 12.346"},
                 {"Global:GetCrusadeRankInfo(-2147483648)", " 0.001"},
                 {"Global:GetCrusadeRankReward(2), Global:GetCrusadeRankReward(0)", "200 0"}});
    RunChunk("Global:ReqCrusadeReward(3)");
    ExpectRequest(129, "88776655 44332211 03");
    server.AnswerBody(130, Hex("00 01000000 02000000 03000000 04000000 ffff 05"));
    EXPECT_EQ(Call("Global:GetCrusadeReward()"), "1 2 3 4 65535 5 0");
    // Reading the reward a second time must add nothing to the requests and events listed below.
    RunChunk("Global:GetCrusadeReward()");
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47, 12));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_CRUSADE_BEHIND", "GED_USER_DATA_CHANGED_USER_INFO"));
}

// Sunday is 0 here, unlike the boss index, which starts at Monday. A zero year or month or a
// negative day also gives 0, so the result alone does not tell such a date from a Sunday.
TEST(CrusadeCalendar, ADateGivesItsWeekdayFromSunday) {
    const struct {
        int32_t year, month, day, weekday;
    } dates[] = {
        {2026, 12, 28, 1}, {2000, 1, 1, 6}, {2024, 2, 29, 4}, {2023, 3, 5, 0},
        {1, 1, 1, 1},      {0, 5, 5, 0},    {2020, 0, 1, 0},  {2020, 1, -3, 0},
    };
    for (const auto& date : dates)
        EXPECT_EQ(CalculateWeek(date.year, date.month, date.day), date.weekday)
            << date.year << "-" << date.month << "-" << date.day;
}

}  // namespace
}  // namespace tavimor::test
