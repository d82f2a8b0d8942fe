#include "base/script_names.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/files.h"

namespace tavimor {
namespace {

constexpr char kHome[] = "C2941D2BAE15672B6651CD9FD926156E";
constexpr char kAlpha[] = "0123456789ABCDEF0123456789ABCDEF";

TEST(ScriptNames, AreWrittenSortedByPathAndReadBack) {
    const test::TempDir dir;
    const std::string path = ScriptNamesPath(dir.Path("app.zip"));
    EXPECT_EQ(path, dir.Path("app.zip.names"));

    const std::optional<std::string> text =
        FormatScriptNames({{kHome, "scripts/Home.lua"}, {kAlpha, "scripts/Alpha/首页.lua"}});
    EXPECT_EQ(text,
              "0123456789ABCDEF0123456789ABCDEF\tscripts/Alpha/首页.lua\n"
              "C2941D2BAE15672B6651CD9FD926156E\tscripts/Home.lua\n");
    ASSERT_TRUE(text && ReplaceFile(path, *text));
    std::string error;
    const std::vector<ScriptName> expected{{kAlpha, "scripts/Alpha/首页.lua"}, {kHome, "scripts/Home.lua"}};
    EXPECT_EQ(LoadScriptNames(path, error), expected);

    EXPECT_EQ(FormatScriptNames({}), "");
    ASSERT_TRUE(ReplaceFile(path, ""));
    EXPECT_EQ(LoadScriptNames(path, error), std::vector<ScriptName>());
}

TEST(ScriptNames, AnEntryThatWouldNotReadBackGivesNoText) {
    for (const ScriptName& odd : std::vector<ScriptName>{{"c2941d2bae15672b6651cd9fd926156e", "scripts/Home.lua"},
                                                         {"C2941D2BAE15672B6651CD9FD92615", "scripts/Home.lua"},
                                                         {kHome, "scripts/a\tb.lua"},
                                                         {kHome, "scripts/a\nb.lua"},
                                                         {kHome, ""}}) {
        EXPECT_FALSE(FormatScriptNames({{kAlpha, "scripts/Alpha.lua"}, odd})) << odd.digest << " " << odd.path;
    }
}

TEST(ScriptNames, AListWithALineOfAnotherFormIsRefusedWhole) {
    const test::TempDir dir;
    const std::string good = std::string(kAlpha) + "\tscripts/Alpha.lua\n";
    for (const auto& [text, fault] : std::vector<std::pair<std::string, std::string>>{
             {good + kHome + "\tscripts/Home.lua", ":2: "},
             {good + kHome + " scripts/Home.lua\n", ":2: "},
             {good + "\n", ":2: "},
             {std::string("c2941d2bae15672b6651cd9fd926156e\tscripts/Home.lua\n") + good, ":1: "}}) {
        const std::string path = dir.Write("app.zip.names", text);
        std::string error;
        EXPECT_FALSE(LoadScriptNames(path, error)) << text;
        EXPECT_EQ(error, path + fault + "not a digest, a tab and a script's path, ended by a line feed");
    }
    std::string error;
    EXPECT_FALSE(LoadScriptNames(dir.Path("missing.names"), error));
    EXPECT_EQ(error, dir.Path("missing.names") + ": cannot be read");
}

}  // namespace
}  // namespace tavimor
