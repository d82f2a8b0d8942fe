/*
 * Parses small tables written as string literals and compares their typed cells, with no table
 * file involved. Rows flattens a whole table into one string for the grammar cases, the lookup
 * test goes by id, column name and line, and the last test cuts delimited text piece by piece. The
 * grammar test reads a shared message box history, so its quiet cases run before the one that
 * raises a box.
 */
#include "resources/table.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/system/message_box.h"

namespace tavimor {
namespace {

// The first three cells of each row, read as an integer, a text and a float.
std::string Rows(const std::string& text) {
    LoadTable table;
    table.ReadText(text);
    std::string rows;
    // The row itself is the loop condition: the first line that has none ends the loop, so a table
    // without data gives an empty string.
    for (int line = 0; const TableRow row = table.GetFieldDataByLine(line); ++line) {
        rows += fmt::format("({},{},{})", row.Int(0), row.Text(1), row.Float(2));
    }
    return rows;
}

TEST(Table, ReadsTheGrammarWithItsOddities) {
    const std::string head = "##id\tname\tspeed\nINT\tstring\tFLOAT\n";
    // A names line and a types line come before the data, even if the names look like types. Short
    // rows read as empty or 0 at the end, extra cells do no harm, a row of tabs alone is skipped,
    // and a number stops at its first bad character: 12abc reads 12, abc reads 0.
    const std::pair<std::string, const char*> cases[] = {
        {head + "7\ta #b\t2.5\n", "(7,a #b,2.5)"},
        {head + "1\ta\t1\r\n2\tb\t2\n\r3\tc\t3\r\r\t\t\n4\td\t123", "(1,a,1)(2,b,2)(3,c,3)(4,d,123)"},
        {head + "12abc\t\t1.5x\nabc\n", "(12,,1.5)(0,,0)"},
        {head + "1\ta\t2\textra\textra\n2\n", "(1,a,2)(2,,0)"},
        {"# note\n" + head + "1\n", "(1,,0)"},
        {"INT\tINT\nINT\tSTRING\n1\ta\n", "(1,a,0)"},
        {"##id\nINT\n1\ta\n# note\n\tSTRING\n2\tb\n", "(1,,0)(2,b,0)"},
        {"##id\n\nINT\n1\n", ""},
    };
    for (const auto& [text, rows] : cases) EXPECT_EQ(Rows(text), rows) << text;
    EXPECT_THAT(engine::MessageBoxes::shared().takeHistory(), testing::IsEmpty());

    EXPECT_EQ(Rows("##id\nINT\tInt\tSTRING\n1\ta\n"), "(1,a,0)");
    EXPECT_EQ(engine::MessageBoxes::shared().takeHistory().at(0).title, "Assert error");
}

TEST(Table, FindsRowsAndCells) {
    LoadTable table;
    EXPECT_FALSE(table.ReadText(""));
    // Id 9 occurs twice: both rows count and keep their lines, but a lookup by id finds the later
    // one.
    ASSERT_TRUE(table.ReadText("##id\tname\nINT\tSTRING\n9\tfirst\n-2\tother\n9\tlast\n"));
    EXPECT_EQ(table.GetRecordsNum(), 3);
    EXPECT_EQ(table.GetFieldDataAsString(9, "name"), "last");
    EXPECT_EQ(table.GetFieldDataAsInt(-2, ""), -2);
    EXPECT_EQ(table.GetFieldDataByLine(0).Text(1), "first");
    EXPECT_FALSE(table.GetFieldDataById(3) || table.GetFieldDataByLine(-1) || table.GetFieldDataByLine(3));
    EXPECT_EQ(table.GetFieldDataById(3).Text(1), "");
    EXPECT_EQ(table.GetFieldDataById(9).Int(-1), 0);
    EXPECT_EQ(table.TableDataAtLine(9).Text(1), "last");

    LoadTable speeds;
    ASSERT_TRUE(speeds.ReadText("##id\tspeed\nINT\tFLOAT\n4\t-0.75\n"));
    EXPECT_EQ(speeds.GetFieldDataAsFloat(4, "speed"), -0.75f);
}

TEST(Table, CutsNonEmptyPiecesAtEitherSeparator) {
    for (const auto& [text, pieces] : {std::pair<std::string_view, std::string_view>{"||ab|c;;d|", "ab,c,d,"},
                                       {"ab|x", "ab,x,"},
                                       {";|", ""},
                                       {"", ""}}) {
        std::string cut;
        size_t position = 0;
        // Each call moves position on, and the loop ends once no non-empty piece is left.
        for (std::string piece; LoadTable::cutline(text, position, piece, '|', ';');) cut += piece + ",";
        EXPECT_EQ(cut, pieces) << text;
        EXPECT_LE(position, text.size());
    }
}

}  // namespace
}  // namespace tavimor
