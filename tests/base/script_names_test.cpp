/*
 * Checks the text that pairs chunk names with script paths, one line each, with a tab between. The
 * text is formatted, compared and parsed back, and entries that could not survive that round trip
 * must yield no text.
 */
#include "base/script_names.h"

#include <gtest/gtest.h>

#include "support/files.h"

namespace tavimor {
namespace {

constexpr char kHome[] = "C2941D2BAE15672B6651CD9FD926156E";
constexpr char kAlpha[] = "0123456789ABCDEF0123456789ABCDEF";

TEST(ScriptNames, AreWrittenSortedByPathAndReadBack) {
    const test::TempDir dir;
    const std::string path = ScriptNamesPath(dir.Path("app.zip"));
    EXPECT_EQ(path, dir.Path("app.zip.names"));

    const std::optional<std::string> text = FormatScriptNames(
        {{kHome, "scripts/Home.lua"}, {kAlpha, "scripts/Alpha/首页.lua"}, ModuleScriptName("工具/list.lua")});
    // By path, files/ comes before scripts/; by chunk the module would stand last, as its first
    // byte lies above the hex digits.
    EXPECT_EQ(text,
              "工具/list.lua\tfiles/工具/list.lua\n"
              "0123456789ABCDEF0123456789ABCDEF\tscripts/Alpha/首页.lua\n"
              "C2941D2BAE15672B6651CD9FD926156E\tscripts/Home.lua\n");
    const std::vector<ScriptName> expected{
        {"工具/list.lua", "files/工具/list.lua"}, {kAlpha, "scripts/Alpha/首页.lua"}, {kHome, "scripts/Home.lua"}};
    EXPECT_EQ(ParseScriptNames(text.value_or("")), expected);

    // No scripts give an empty text, which is still a value, unlike the missing one of a refused
    // entry.
    EXPECT_EQ(FormatScriptNames({}), "");
    EXPECT_EQ(ParseScriptNames(""), std::vector<ScriptName>());
}

TEST(ScriptNames, AnEntryThatWouldNotReadBackGivesNoText) {
    for (const ScriptName& odd : std::vector<ScriptName>{{"c2941d2bae15672b6651cd9fd926156e", "scripts/Home.lua"},
                                                         {"C2941D2BAE15672B6651CD9FD92615", "scripts/Home.lua"},
                                                         {kHome, "scripts/a\tb.lua"},
                                                         {kHome, "scripts/a\nb.lua"},
                                                         {kHome, ""},
                                                         {"list.lua", "scripts/list.lua"},
                                                         {"list.lua", "files/other.lua"},
                                                         {"", "files/"}}) {
        // A good entry goes along each time, so one bad entry voids the whole text, not just its
        // own line.
        EXPECT_FALSE(FormatScriptNames({{kAlpha, "scripts/Alpha.lua"}, odd})) << odd.chunk << " " << odd.path;
    }
}

}  // namespace
}  // namespace tavimor
