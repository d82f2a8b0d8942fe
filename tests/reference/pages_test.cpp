/*
 * Tests the builders of the reference pages for tables, Lua functions and layouts. Each builder
 * returns a Page with its text and a list of faults, and the tests look for pieces of the one and
 * match the other. Small made-up declarations provoke single faults, while the game's real tables,
 * bindings and property words must give none. Some tests therefore also fail when someone adds a
 * table, a script function or a property without documenting it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <sstream>

#include "engine/lua/script_class.h"
#include "reference.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The file name and the columns come in as views, so each test keeps its column arrays as named
// locals until the page is built.
TableDeclaration Declared(Table table, std::string_view file, std::span<const ColumnSpec> columns) {
    return {table, file, {"by id", columns}};
}

// Joins the faults into one text, for a check that one of them is present without fixing how many
// there are.
std::string Faults(const Page& page) { return fmt::format("{}", fmt::join(page.faults, "\n")); }

// A column's scripts name functions and keys that a test run can call; a slip in one is a fault of the page.
TEST(TablesPage, NamesOnlyFunctionsAndKeysThatScriptsHave) {
    // Each case fills either `fault` or `link`; the link is looked for only when no fault is
    // expected.
    struct Case {
        std::string_view scripts;
        std::string_view fault;  // empty for an entry that links
        std::string_view link;
    };
    const Case cases[] = {
        {"GetStrByDic", "", "[`Global:GetStrByDic`](lua_reference.md#global)"},
        {"GetMapCardInfoByMapIndex(quality)", "",
         "[`Global:GetMapCardInfoByMapIndex(\"quality\")`](lua_reference.md#global)"},
        {"GetStrByDc", "column 2 (text): no script function GetStrByDc is registered", ""},
        {"GetMapCardInfoByMapIndex(qualty)", "Global:GetMapCardInfoByMapIndex does not take the key qualty", ""},
        {"PlayEffect(file)", "Global:PlayEffect does not take the key file", ""},
        {"GetStrByDic(text", "\"GetStrByDic(text\" is neither Function nor Function(key)", ""},
        {"create", "create is a function of more than one class", ""},
    };
    for (const Case& each : cases) {
        // The column has number 2 and the name text, which is where the "column 2 (text)" in an
        // expected fault comes from.
        const ColumnSpec columns[] = {{2, "text", kString, "a text", each.scripts}};
        const TableDeclaration tables[] = {Declared(Table::Strings, "str", columns)};
        const Page page = TablesPage(tables);
        if (each.fault.empty()) {
            EXPECT_THAT(page.faults, IsEmpty()) << each.scripts;
            EXPECT_THAT(page.text, HasSubstr(each.link));
        } else {
            // ElementsAre with one matcher also demands that there is exactly one fault, so a slip
            // must not be reported twice.
            EXPECT_THAT(page.faults, ElementsAre(HasSubstr(each.fault))) << each.scripts;
        }
    }
}

// A file that two ids read gets one pair of first lines, and a column that they read differently cannot have one.
TEST(TablesPage, GivesAFileReadTwiceTheColumnsOfBoth) {
    const ColumnSpec posts[] = {{1, "rank", kInt, "a rank"}};
    const ColumnSpec peerages[] = {{3, "title", kString, "a title"}};
    const TableDeclaration tables[] = {Declared(Table::Posts, "post", posts),
                                       Declared(Table::Peerages, "post", peerages)};
    const Page page = TablesPage(tables);
    EXPECT_THAT(page.faults, IsEmpty());
    EXPECT_THAT(page.text, HasSubstr("Loaded twice, as table 15 and as table 38"));
    // The merged lines cover columns 0 to 3: the id, rank from the posts, title from the peerages,
    // and between them column 2, which neither declares and which shows as `-` of type STRING.
    EXPECT_THAT(page.text, HasSubstr("```tsv\n##id\trank\t-\ttitle\nINT\tINT\tSTRING\tSTRING\n```"));

    // The same column 1 of the same file, now with another type, so that no single header line
    // could serve both readers.
    const ColumnSpec otherRank[] = {{1, "rank", kString, "a rank as a text"}};
    const TableDeclaration clashing[] = {Declared(Table::Posts, "post", posts),
                                         Declared(Table::Peerages, "post", otherRank)};
    EXPECT_THAT(Faults(TablesPage(clashing)),
                HasSubstr("tables/post.tsv: column 1 is INT rank as read once and STRING rank as read again"));
}

TEST(TablesPage, SaysWhichTablesTheGameNeverLoadsAndWhichOnlyScriptsRead) {
    // An empty file name marks a table that the game never loads, though its columns are still
    // listed. The second declaration is the reverse: a file without declared columns.
    const ColumnSpec tasks[] = {{1, "inviteType", kInt, "a kind of invitation"}};
    const TableDeclaration tables[] = {Declared(Table::InviteTasks, "", tasks),
                                       Declared(Table::GameConfig, "gameconfig", {})};
    const Page page = TablesPage(tables);
    EXPECT_THAT(page.faults, IsEmpty());
    EXPECT_THAT(page.text, HasSubstr("\n## Table 32, never loaded\n\nThe game loads no file for it"));
    // The text runs across the end of one section into the next, so it also checks that table 32
    // comes before table 41.
    EXPECT_THAT(page.text,
                HasSubstr("| 1 | `inviteType` | INT | a kind of invitation |  |\n\n## tables/gameconfig.tsv\n\n"
                          "Table 41: the library reads none of its columns; only scripts do.\n"));
    // Neither table gets a block of first lines: one has no file, the other no known columns.
    EXPECT_THAT(page.text, testing::Not(HasSubstr("```tsv")));
}

// A column of ids links to their table's section and says which entries count and which ids name none.
TEST(TablesPage, LinksAColumnOfIdsToItsTable) {
    // Each option of Ids adds its own words to the description: `FirstOnly` turns "by each entry"
    // into "by its first entry", and `NoneIs(-1)` and `OnlyWhere("kind", 2)` can be chained. The
    // third column points back into its own table.
    const ColumnSpec cards[] = {
        {28, "hero_skill", kString, "its skills", "", Ids("genskill", "skills").FirstOnly()},
        {29, "general_skill", kString, "its general skills", "", Ids("genskill", "skills").NegativeIsNone()},
        {30, "evolved", kInt, "what it evolves into", "", Ids("cards", "cards").NoneIs(-1).OnlyWhere("kind", 2)},
    };
    const ColumnSpec skills[] = {{1, "name", kString, "a name"}};
    const TableDeclaration tables[] = {Declared(Table::Cards, "cards", cards),
                                       Declared(Table::GeneralSkills, "genskill", skills)};
    const Page page = TablesPage(tables);
    EXPECT_THAT(page.faults, IsEmpty());
    // The links below depend on this heading: without its slash and dot, `tables/genskill.tsv`
    // becomes the anchor `tablesgenskilltsv`.
    EXPECT_THAT(page.text, HasSubstr("\n## tables/genskill.tsv\n"));
    EXPECT_THAT(page.text,
                HasSubstr("| its skills; names rows of [genskill.tsv](#tablesgenskilltsv) by its first entry |"));
    EXPECT_THAT(page.text,
                HasSubstr("| its general skills; names rows of [genskill.tsv](#tablesgenskilltsv) by each entry, "
                          "and a negative id names none |"));
    EXPECT_THAT(page.text, HasSubstr("| what it evolves into; names rows of [cards.tsv](#tablescardstsv) where kind "
                                     "is 2, and -1 names none |"));
}

TEST(TablesPage, ListsEveryTableOfTheGameWithTheColumnsOfStrings) {
    const Page page = TablesPage(DeclaredTables());
    EXPECT_THAT(page.faults, IsEmpty());
    // Goes from the list of files to the page, so a file that no declaration mentions fails here.
    for (const TableFile& file : TableFiles())
        EXPECT_THAT(page.text, HasSubstr(fmt::format("tables/{}.tsv", file.name)));
    EXPECT_THAT(page.text, HasSubstr("| 1 | `key` | STRING |"));
    EXPECT_THAT(page.text, HasSubstr("| 2 | `text` | STRING |"));
    EXPECT_THAT(page.text, HasSubstr("```tsv\n##id\tkey\ttext\nINT\tSTRING\tSTRING\n```"));
}

// Each method of a widget class has lines under its signature.
TEST(LuaPage, SaysWhatEachWidgetMethodDoes) {
    const Page page = LuaPage();
    ASSERT_THAT(page.faults, IsEmpty());
    std::istringstream lines(page.text);
    std::string section;
    std::string previous;
    int widgetMethods = 0;
    // `previous = line` stands in the loop's step, so it also runs after a `continue`; each line
    // is judged together with the one before it.
    for (std::string line; std::getline(lines, line); previous = line) {
        // A heading such as "### Mail" does not match, as its third character is no space, so only
        // second-level headings change the section.
        if (line.starts_with("## ")) section = line.substr(3);
        // Passes only the line right after a method's signature in a widget's section; that line
        // must be indented as a description.
        if (!section.starts_with("CUI") || !previous.starts_with("value:")) continue;
        ++widgetMethods;
        EXPECT_TRUE(line.starts_with("    ")) << previous;
    }
    // The exact count keeps the loop from passing because it matched nothing. It has to be changed
    // whenever a widget method is added or removed.
    EXPECT_EQ(widgetMethods, 133);
    EXPECT_THAT(page.text,
                HasSubstr("value:SetViewCut(cut: Bool)\n    With true the list draws its items only within its own "
                          "size. Without it, as at first, an item that reaches into the"));
}

// The index of the parameter `kind` among those that scripts pass, when it is a text.
std::optional<size_t> TextKindAt(const lua::Binding& function) {
    std::string_view names = function.signature;
    // Keeps the parameter names in front of the return type. Without an arrow `find` gives npos,
    // and `substr` then keeps the whole signature.
    names = names.substr(0, names.find("->"));
    // The parameters of a method begin with the object itself, which the signature does not name.
    // Skipping it lines the types up with the names by position.
    const std::span<const lua::ParamInfo> params = function.params().subspan(function.isStatic ? 0 : 1);
    for (size_t index = 0; !names.empty() && index < params.size(); ++index) {
        // The last name has no comma after it, so it runs to the end of the text.
        const size_t comma = std::min(names.find(','), names.size());
        std::string_view name = names.substr(0, comma);
        // Steps over the name and its comma: "kind, count" leaves " count", whose space is trimmed
        // on its own turn. The limit matters for the last name, as removing more than is left is
        // undefined.
        names.remove_prefix(std::min(comma + 1, names.size()));
        while (name.starts_with(' ')) name.remove_prefix(1);
        while (name.ends_with(' ')) name.remove_suffix(1);
        if (name == "kind" && std::string_view(params[index].kind()) == "String") return index;
    }
    return std::nullopt;
}

// A function whose parameter `kind` is a text says which texts it takes.
TEST(LuaPage, NamesTheKindsThatAFunctionTakes) {
    struct Case {
        std::string_view function;
        std::vector<std::string_view> kinds;
    };
    const Case cases[] = {
        {"GetHeroSkillCount", {"prof_skill", "hero_skill", "leader_skill", "combo_skill"}},
        {"GetHeroSkillInfo", {"prof_skill", "hero_skill", "leader_skill", "combo_skill"}},
        {"GetTurnPageThreShold", {"Distance", "Speed"}},
        {"SetTurnPageThreShold", {"Distance", "Speed"}},
        {"AddScriptFunctionOnLength", {"Insert", "Delete"}},
    };
    // The bindings are read directly here and not through `LuaPage()`, so the test registers them
    // itself.
    RegisterEverything();
    std::vector<std::string> takingKinds;
    for (const lua::Binding* function : ScriptClass::bindings()) {
        // Asks whether an index was found, not whether it is zero; a `kind` in first place counts.
        if (!TextKindAt(*function)) continue;
        takingKinds.push_back(function->name);
        const auto found = std::ranges::find(cases, function->name, &Case::function);
        // A function that the cases do not list is no failure yet; the comparison after the loop
        // reports it by name.
        if (found == std::end(cases)) continue;
        for (const std::string_view each : found->kinds)
            EXPECT_THAT(std::string(function->description), HasSubstr(fmt::format("\"{}\"", each))) << function->name;
    }
    std::vector<std::string> named;
    for (const Case& each : cases) named.emplace_back(each.function);
    // Works both ways: a new function with a text `kind` needs a case, and a case whose function
    // is gone must go too. The order of registration does not matter.
    EXPECT_THAT(takingKinds, testing::UnorderedElementsAreArray(named));
}

// Leaves out the words whose property and kind both match. An empty kind stands for the words that
// hold for every type.
std::vector<PropertyWords> WordsWithout(std::string_view property, std::string_view kind) {
    std::vector<PropertyWords> words;
    for (const PropertyWords& each : kPropertyWords) {
        if (each.property != property || each.kind != kind) words.push_back(each);
    }
    return words;
}

TEST(LayoutsPage, GivesEveryTypeAndEachPropertyThatTheReaderTakes) {
    const Page page = LayoutsPage(kPropertyWords);
    EXPECT_THAT(page.faults, IsEmpty());
    for (const std::string_view type : {"UICustom", "UITexture", "UISpriteButton", "UIText", "UIList", "UISkeleton",
                                        "UIEffect", "UIActionBtn", "UINotePad", "UIFloatPad", "UISliderBar"})
        EXPECT_THAT(page.text, HasSubstr(fmt::format("\n## {}\n", type)));
    EXPECT_THAT(page.text, HasSubstr("| `AbsolutePos` | x:0 y:440 | x:0 y:0 |"));
    EXPECT_THAT(page.text, HasSubstr("## UIList\n\nA list draws its items outside its size, over what lies around it, "
                                     "unless a script calls `SetViewCut(true)` on\nit"));
    EXPECT_THAT(page.text, HasSubstr("| `TextColor` | r=255, g=255, b=255 | r=255, g=255, b=255 |"));
    EXPECT_THAT(page.text,
                HasSubstr("## UITexture\n\n| property | value | left out | what it does |\n|---|---|---|---|\n"
                          "| `Image` | a text | none | the picture that the widget shows"));
}

// Words are checked against the records, both ways.
TEST(LayoutsPage, FailsOnAPropertyWithoutWordsAndOnWordsWithoutAProperty) {
    EXPECT_THAT(LayoutsPage(WordsWithout("Image", "UITexture")).faults,
                ElementsAre("the property Image of UITexture has no words in tools/reference/layouts_page.cpp"));
    // A property that all types share gives one fault, not one for each type.
    EXPECT_THAT(LayoutsPage(WordsWithout("AbsolutePos", {})).faults,
                ElementsAre("the property AbsolutePos of every type has no words in tools/reference/layouts_page.cpp"));

    std::vector<PropertyWords> words(kPropertyWords.begin(), kPropertyWords.end());
    // Image is a property of UITexture but not of UIText, so the words fail for their type;
    // RelativePos below fails for every type.
    words.push_back({"Image", "UIText", "a picture"});
    words.push_back({"RelativePos", {}, "a place"});
    EXPECT_THAT(
        LayoutsPage(words).faults,
        ElementsAre("tools/reference/layouts_page.cpp has words for Image of UIText, which UIText does not have",
                    "tools/reference/layouts_page.cpp has words for RelativePos, which no type has"));
}

// The Global functions stand under the feature of the file that binds them, after its flow; a function bound in a
// file that no feature names, and a function without its sentence, keep the page from being written.
TEST(LuaPage, GroupsTheGlobalFunctionsByTheFeaturesOfTheirFiles) {
    const Page page = LuaPage();
    ASSERT_THAT(page.faults, IsEmpty());
    const size_t shop = page.text.find("\n### The shop\n");
    // The search starts at the shop's heading, so the same words further up the page cannot be
    // taken for these.
    const size_t flow = page.text.find("A script sells the rows of `shop.tsv`", shop);
    const size_t purchase = page.text.find("\nGlobal:RequestShopBuy(shopId: Number", shop);
    const size_t mail = page.text.find("\n### Mail\n");
    // A text that is not found gives npos, the largest size_t, so a missing heading, flow or
    // purchase of the shop fails one of these comparisons.
    EXPECT_LT(shop, flow);
    EXPECT_LT(flow, purchase);
    EXPECT_LT(purchase, mail);
    EXPECT_THAT(page.text, HasSubstr("\n  - [The shop](#the-shop)\n"));

    ScriptClass global("Global", "CGlobalScriptFuntion");
    // One binding breaks both rules: it has no description, and it is bound in this test's own
    // file, which belongs to no feature. The page was without faults above, so both faults come
    // from it.
    global.def("GetNothingOfNote", [] {});
    EXPECT_THAT(LuaPage().faults, ElementsAre(HasSubstr("Global:GetNothingOfNote does not say what it does"),
                                              HasSubstr("pages_test binds Global functions, but no feature")));
}

}  // namespace
}  // namespace tavimor::test
