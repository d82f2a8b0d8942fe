#include <set>
#include <sstream>

#include "base/files.h"
#include "support/files.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

using ScriptLibrary = GameTest;
using Names = std::set<std::string>;

constexpr std::string_view kReference = "docs/lua_reference.md";

// The functions that the reference lists under "## CLASS", a line "CLASS:Name(...)" each.
Names ListedFunctions(const std::string& reference, const std::string& className) {
    Names listed;
    std::istringstream lines(reference);
    bool inClass = false;
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("## ")) inClass = line == "## " + className;
        const std::string prefix = className + ":";
        if (inClass && line.starts_with(prefix))
            listed.insert(line.substr(prefix.size(), line.find('(') - prefix.size()));
    }
    return listed;
}

// The names of the functions in the game's class table, a line each.
Names PublishedFunctions(const std::string& className) {
    RunChunk(R"(
        function FunctionNames(class)
            local names = {}
            for name, value in pairs(class) do
                if type(value) == "function" and not name:match("^[_.]") then names[#names + 1] = name end
            end
            return table.concat(names, "\n")
        end)");
    Names published;
    std::istringstream lines(Call("FunctionNames(" + className + ")"));
    for (std::string name; std::getline(lines, name);) published.insert(name);
    return published;
}

std::string Without(const Names& names, const Names& left) {
    std::string rest;
    for (const std::string& name : names)
        if (!left.contains(name)) rest += " " + name;
    return rest;
}

// A feature that drops out of its list would otherwise show only when a screen calls it. The reference is the list
// that is checked in, and a test sees that it is current.
TEST_F(ScriptLibrary, EveryClassHasTheFunctionsThatTheReferenceLists) {
    const std::string reference = ReadTextFile(TestFile("../" + std::string(kReference))).value_or("");
    for (const std::string className : {"Global", "Combat", "GameState", "Global_platform"}) {
        const Names listed = ListedFunctions(reference, className);
        const Names published = PublishedFunctions(className);
        EXPECT_FALSE(listed.empty()) << kReference << " lists nothing under ## " << className;
        EXPECT_EQ(Without(listed, published), "") << className << " lacks these, which " << kReference << " lists";
        EXPECT_EQ(Without(published, listed), "")
            << kReference << " lacks these of " << className << "; build/bin/tavimor-reference " << kReference
            << " writes it again";
    }
}

}  // namespace
}  // namespace tavimor::test
