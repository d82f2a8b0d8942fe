/*
 * Small tables are built as tab-separated text, loaded into the shared table manager, and read
 * back through the data pool or the manager itself. The pool answers from what its Init gathered,
 * so the dictionary tests load both the Strings and the MessageBoxes table before they call Init.
 * Loading a table again replaces its rows, which lets each test set up its own content.
 */
#include "core/dictionary.h"

#include <gmock/gmock.h>

#include "core/game_tables.h"

namespace tavimor {
namespace {

using testing::ElementsAre;
using testing::Optional;

// Rows of (key, text) under ids from 1, in a table of three text columns.
void LoadKeyedTexts(Table table, std::initializer_list<std::pair<std::string, std::string>> rows) {
    // The text opens with a line of column names marked by ##, then a line of column types; data
    // rows follow.
    std::string text = "##id\tkey\ttext\textra\nINT\tSTRING\tSTRING\tSTRING\n";
    int id = 0;
    for (const auto& [key, value] : rows) text += std::to_string(++id) + "\t" + key + "\t" + value + "\tx\n";
    ASSERT_TRUE(CGameTableManager::SharedManager()->Load(table, text));
}

class Dictionary : public testing::Test {
protected:
    static const CGameTableDataPool& Pool() { return *CGameTableDataPool::SharedPool(); }
};

TEST_F(Dictionary, TheFirstTextOfAKeyCountsAndLineMarksBecomeLineFeeds) {
    LoadKeyedTexts(Table::Strings, {{"twice", "first"},
                                    {"twice", "second"},
                                    {"marks", R"(one\ntwo\x\)"},
                                    {"doubled", R"(\\n)"},
                                    {"plain", "n\\"}});
    // The manager outlives a test, so the empty table keeps rows loaded elsewhere out of Init.
    LoadKeyedTexts(Table::MessageBoxes, {});
    CGameTableDataPool::SharedPool()->Init();

    EXPECT_THAT(Pool().GetStrByDic("twice"), Optional(std::string_view("first")));
    EXPECT_EQ(Pool().GetStrByDic("none"), std::nullopt);
    // An unknown key gives an empty text here, while GetStrByDic tells it apart with nullopt.
    EXPECT_EQ(Pool().GetStrWithMarkByDic("none"), "");
    // Only a backslash that is followed by the letter n turns into a line feed.
    EXPECT_EQ(Pool().GetStrWithMarkByDic("marks"), "one\ntwo\\x\\");
    // The text is two backslashes and an n. The first backslash is followed by another backslash
    // and stays; the second is followed by n and becomes the line feed.
    EXPECT_EQ(Pool().GetStrWithMarkByDic("doubled"), "\\\n");
    // A backslash at the very end has nothing after it to form a mark with, so it stays.
    EXPECT_EQ(Pool().GetStrWithMarkByDic("plain"), "n\\");
    // The plain text keeps its marks.
    EXPECT_THAT(Pool().GetStrByDic("marks"), Optional(std::string_view(R"(one\ntwo\x\)")));
}

TEST_F(Dictionary, MessageBoxesGoByKeyAndTheirTextsAreTheTipsInByteOrder) {
    LoadKeyedTexts(Table::Strings, {});
    // "\xB0\xA1" is a GBK character: its bytes sort after every ASCII letter.
    LoadKeyedTexts(Table::MessageBoxes,
                   {{"b", "zebra"}, {"a", "\xB0\xA1"}, {"c", "apple"}, {"b", "later"}, {"d", "zebra"}});
    CGameTableDataPool::SharedPool()->Init();

    // The key "b" stands in rows 1 and 4, and the first row wins.
    EXPECT_EQ(Pool().GetMassageBoxDataByDic("b").Id(), 1);
    EXPECT_EQ(Pool().GetMassageBoxDataByDic("d").Id(), 5);
    EXPECT_FALSE(Pool().GetMassageBoxDataByDic("none"));

    std::vector<std::string_view> tips;
    // The loop runs one step past both ends, from -1 to the count itself, and these two indexes
    // must give empty names. Equal texts are merged, so five rows yield four tips, and "later" is
    // one of them although its key is a duplicate.
    for (int index = -1; index <= Pool().GetTipsCount(); ++index) tips.push_back(Pool().GetTipsName(index));
    EXPECT_THAT(tips, ElementsAre("", "apple", "later", "zebra", "\xB0\xA1", ""));
}

TEST(GameTables, AFileLoadedTwiceGivesTwoTablesAndOnlyListedIdsAreThere) {
    CGameTableManager& tables = *CGameTableManager::SharedManager();
    for (const Table table : {Table::Chips, Table::PlunderChips, Table::Shop}) LoadKeyedTexts(table, {{"a", "x"}});
    // Shop already holds one row from the loop above. The size of 2 below shows that this load
    // replaced it instead of adding to it.
    ASSERT_TRUE(tables.Load(Table::Shop, "##id\tkey\nINT\tSTRING\n-1\tminus\n5\tfive\n"));

    EXPECT_NE(tables.GetTableData(Table::Chips), tables.GetTableData(Table::PlunderChips));
    EXPECT_EQ(tables.GetTableDataById(Table::PlunderChips, 1).Text(1), "a");
    EXPECT_EQ(tables.GetTableData(Table::ArenaRewards), nullptr);
    // The row with id -1 exists and is reached by its index, but a lookup by a negative id finds
    // nothing.
    EXPECT_FALSE(tables.GetTableDataById(Table::Shop, -1));
    EXPECT_EQ(tables.GetTableDataByIndex(Table::Shop, 0).Id(), -1);
    // Index 2 is the first one past the two rows.
    EXPECT_FALSE(tables.GetTableDataByIndex(Table::Shop, 2));
    EXPECT_EQ(tables.GetTableDataSize(Table::Shop), 2);
    EXPECT_EQ(tables.GetTableDataSize(Table::ArenaRewards), 0);
}

}  // namespace
}  // namespace tavimor
