/*
 * The table of events and the argument lists written in it are checked, partly at compile time. An
 * argument list holds alternatives separated by bars, each with comma-separated values, and
 * TakesArguments decides whether a count of values fits one of them. RaiseEvent applies such a
 * limit when a call is compiled, so the static assertions fail the build, not a test run. The
 * remaining tests walk AllEvents for gaps, duplicate names and malformed lists.
 */
#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "core/events.h"

namespace tavimor {
namespace {

// The requires expression turns a call that would not compile into false, so refused calls can be
// asserted as well as accepted ones.
template <GameEvent event, class... Values>
constexpr bool kRaises = requires(Values... values) { RaiseEvent<event>(values...); };

// The library raises an event only with a count of values that its line names.
static_assert(kRaises<GED_SHOW_PROMPT, const char*>);
static_assert(!kRaises<GED_SHOW_PROMPT> && !kRaises<GED_SHOW_PROMPT, const char*, int>);
static_assert(kRaises<GED_UPDATE_MISSION> && kRaises<GED_UPDATE_MISSION, int, int, int>);
// Only the listed counts fit, 0 and 3, and not the numbers between them.
static_assert(!kRaises<GED_UPDATE_MISSION, int> && !kRaises<GED_UPDATE_MISSION, int, int>);
static_assert(kRaises<GED_ZV_ACCOUNT_BIND_BREAK_OFF, const char*, int>);
static_assert(!kRaises<GED_SHOW_MYCARD> && !kRaises<GED_SHOW_MYCARD, int>);

TEST(EventList, CountsTheNamesOfEachAlternative) {
    struct Case {
        const char* arguments;
        std::set<size_t> counts;
    };
    // A leading bar stands for an empty alternative, so "| rewardType, '0', '0'" takes 0 or 3
    // values. Quoted texts count like names. The entry kByScripts accepts no count at all, not
    // even 0.
    const Case cases[] = {
        {"", {0}},
        {"key", {1}},
        {"secondsLeft, stamina, maxStamina", {3}},
        {"| rewardType, '0', '0'", {0, 3}},
        {"'Connect' | 'EnterGame' | 'RequestServerAddress'", {1}},
        {"'identical', '-1' | 'error', bindValue", {2}},
        {"a | b, c | d, e, f, g", {1, 2, 4}},
        {kByScripts, {}},
    };
    for (const Case& each : cases) {
        for (size_t count = 0; count < 6; ++count)
            EXPECT_EQ(TakesArguments(each.arguments, count), each.counts.contains(count))
                << (each.arguments ? each.arguments : "by scripts") << " with " << count;
    }
}

TEST(EventList, HasEveryEventOnceInTheOrderOfItsId) {
    const std::span<const EventInfo> events = AllEvents();
    // The indexing in nameOf relies on this size, so the test stops here if it is wrong.
    ASSERT_EQ(events.size(), 530u);
    std::vector<int32_t> ids;
    std::set<std::string_view> names;
    for (const EventInfo& event : events) {
        ids.push_back(event.id);
        names.insert(event.name);
    }
    std::vector<int32_t> expected;
    // Ids run from 0 to 531 without 142 and 451, which makes 532 - 2 = 530 events.
    for (int32_t id = 0; id <= 531; ++id)
        if (id != 142 && id != 451) expected.push_back(id);
    EXPECT_EQ(ids, expected);
    EXPECT_EQ(names.size(), 530u);

    // The index is the id less the gaps below it: 143 is at 142, 452 at 450 and 531 at 529. The
    // two missing ids must not be passed, since 142 would give the name of 143.
    const auto nameOf = [&](int32_t id) { return std::string_view(events[id - (id > 142) - (id > 451)].name); };
    EXPECT_EQ(nameOf(0), "GED_REQUEST_SERVERADDRESS_SUCCEED");
    // Names are compared letter by letter, so irregular spellings such as GET_ here and CAll
    // further down are part of what must stay.
    EXPECT_EQ(nameOf(38), "GET_SHOW_INSTANCE_MAP_CONTENT");
    EXPECT_EQ(nameOf(61), "GED_SHOW_PROMPT");
    EXPECT_EQ(nameOf(143), "GED_PRODUCTLIST_REFRESHED");
    EXPECT_EQ(nameOf(220), "GED_SHOW_CAll");
    EXPECT_EQ(nameOf(452), "GED_UPDATE_AWARD_STATUS");
    EXPECT_EQ(nameOf(531), "GED_MOPUP_COUNT_SHOW");
}

// What the reference prints: names or quoted texts, ", " between them, " | " between lists, an empty list first.
TEST(EventList, WritesArgumentsInOneForm) {
    // A name starts with a small letter; a quoted text may hold no quote, comma or bar, because
    // the last two are the separators.
    const std::string item = R"((?:[a-z][A-Za-z0-9]*|'[^',|]+'))";
    const std::string list = item + "(?:, " + item + ")*";
    // The empty alternative at the end of the pattern admits events that take no values.
    const std::regex form("(?:\\| )?" + list + "(?: \\| " + list + ")*|");
    for (const EventInfo& event : AllEvents()) {
        if (event.arguments == kByScripts) continue;
        EXPECT_TRUE(std::regex_match(event.arguments, form)) << event.name << ": " << event.arguments;
    }
}

}  // namespace
}  // namespace tavimor
