#include "pack/table_check.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <ranges>

#include "base/files.h"
#include "base/text_encoding.h"
#include "core/tables/cards.h"
#include "support/files.h"
#include "table_text.h"

namespace tavimor::test {
namespace {

// One file loaded under two ids, each reading some of its columns; both read the text.
constexpr TableColumns kByKey{"by the key in column 1",
                              {
                                  {1, "key", kString, "the key"},
                                  {2, "text", kString, "the text"},
                              }};
constexpr TableColumns kById{"by id",
                             {
                                 {2, "text", kString, "the text"},
                                 {3, "count", kInt, "a count"},
                                 {5, "rate", kFloat, "a rate"},
                             }};
constexpr TableColumnsView kBothIds[] = {kByKey, kById};
// A column found by its name, which a script also reads by its position.
constexpr TableColumns kByName{"by id", {{1, "key", kString, "the key", {}, {}, Found::ByName}}};
constexpr TableColumnsView kKeyByName[] = {kByName};

std::vector<std::string> Texts(const pack::Faults& faults) {
    std::vector<std::string> texts;
    for (const pack::Fault& fault : faults) texts.push_back(fault.text);
    return texts;
}

constexpr char kNoTypes[] =
    "t.tsv: has no line of types, so the game stores none of its rows; below the line of names, which begins with ##, "
    "give each column's type: INT, FLOAT or STRING";

TEST(TableCheck, ChecksTheTypesOfTheColumnsThatTheLibraryReadsUnderEveryId) {
    const struct {
        const char* text;
        std::vector<std::string> faults;
        std::optional<std::string> missingColumn;
    } kCases[] = {
        // INT and FLOAT convert into each other, and a column that nothing reads may be of any type.
        {"##id\tkey\ttext\tcount\t-\trate\nINT\tSTRING\tSTRING\tFLOAT\tINT\tINT\n1\ta\tb\t2\t3\t4\n", {}, {}},
        // Read as a text under both ids, and faulted once.
        {"##id\tkey\ttext\nINT\tSTRING\tINT\n1\ta\t3\n",
         {"t.tsv:2: column 2 (text) is typed INT, but the library reads a text from it, so it reads \"\" on every row"},
         "t.tsv: column 3 (count) is not in the file, so the library reads it as 0"},
        // Each fault names the line of types that gave the column its type, and the word that it wrote.
        {"##id\tkey\nINT\tfloat\n# more\nSTRING\tSTRING\tSTRING\tSTRING\n1\t\tb\tc\td\te\n",
         {"t.tsv:2: column 1 (key) is typed float, but the library reads a text from it, so it reads \"\" on every row",
          "t.tsv:4: column 3 (count) is typed STRING, but the library reads an integer from it, so it reads 0 on every "
          "row",
          "t.tsv:4: column 5 (rate) is typed STRING, but the library reads a number from it, so it reads 0 on every "
          "row"}},
        // The first column missing, of either id.
        {"##id\tkey\nINT\tSTRING\n1\tHello\n",
         {},
         "t.tsv: column 2 (text) is not in the file, so the library reads "
         "it as \"\""},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\n1\ta\tb\t2\n",
         {},
         "t.tsv: column 5 (rate) is not in the file, so the library reads it as 0"},
        // Without rows the game reads nothing of the table, and without any line it is left empty.
        {"##id\tkey\nINT\tSTRING\n", {}, {}},
        {"", {}, {}},
        {"\n\r\n", {}, {}},
        // Without a line of types no row is stored.
        {"1\tHello\tWorld\n", {kNoTypes}, {}},
        {"##id\tkey\ttext\n", {kNoTypes}, {}},
        {"# a note\n", {kNoTypes}, {}},
        // Columns that follow a word that is no type are unknown.
        {"##id\tkey\nINT\tSTRNG\n1\tx\n",
         {"t.tsv:2: column 1 (key) is typed \"STRNG\", which is not INT, FLOAT or STRING (types follow every line "
          "that begins with #)"}},
    };
    for (const auto& [text, faults, missingColumn] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const pack::TableCheckResult result = pack::CheckTable(text, "t.tsv", kBothIds);
        EXPECT_EQ(Texts(result.faults), faults);
        EXPECT_EQ(result.missingColumn, missingColumn);
    }
}

// Where the names line uses the declared names, a column left out or added moves every one after it, which one line
// says in place of the types that it makes wrong; a team's own names are no fault.
TEST(TableCheck, NamesTheColumnThatShiftsTheOthers) {
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"##id\ttext\tcount\t-\trate\nINT\tSTRING\tINT\tSTRING\tFLOAT\n1\tb\t2\t\t1.5\n",
         {"t.tsv:1: key (column 1) is not in the file; text stands at 1, where the library reads it at 2, so every "
          "column "
          "from 1 on is read one place early"}},
        {"##id\tkey\tnote\ttext\tcount\t-\trate\nINT\tSTRING\tSTRING\tSTRING\tINT\tINT\tFLOAT\n1\ta\tn\tb\t2\t3\t4\n",
         {"t.tsv:1: column 2 (note) is one too many; text stands at 3, where the library reads it at 2, so every "
          "column "
          "from 2 on is read one place late"}},
        {"##id\tx\ty\tkey\ttext\nINT\tSTRING\tSTRING\tSTRING\tSTRING\n1\ta\tb\tc\td\n",
         {"t.tsv:1: a column too many stands before key; key stands at 3, where the library reads it at 1, so key and "
          "every column after it are read 2 places late"}},
        // The names of a second line of names count from the first column that its types add.
        {"##id\tkey\ttext\nINT\tSTRING\tSTRING\n# more\n##\tcount\nINT\tINT\n1\ta\tb\t3\t2\n",
         {"t.tsv:4: column 3 is one too many; count stands at 4, where the library reads it at 3, so every column from "
          "3 "
          "on is read one place late"}},
        // A fault that does not follow from the shift is still named, after it.
        {"##key\ttext\nSTRING\tSTRING\nk\tt\t\t\t\tx\n",
         {"t.tsv:1: a column before key is not in the file; key stands at 0, where the library reads it at 1, so key "
          "and every column after it are read one place early",
          "t.tsv:3: has 6 fields where the table has 2 columns, so a tab inside a cell has moved every field after "
          "it; the first cell that may hold it is column 0 (key), and the game drops fields 2 to 5"}},
        {"##id\ttext\tkey\tcount\nINT\tSTRING\tSTRING\tINT\n1\tb\ta\t2\n",
         {"t.tsv:1: key and text stand at each other's places: key at 2 and text at 1, where the library reads them "
          "at 1 and 2"}},
        // Names moved past others, each said with where it stands and where the library reads it.
        {"##id\tcount\tkey\ttext\nINT\tINT\tSTRING\tSTRING\n1\t2\ta\tb\n",
         {"t.tsv:1: key, count and text stand at one another's places: key at 2, count at 1 and text at 3, where the "
          "library reads them at 1, 3 and 2"}},
        // A name moved past others, of which one is the team's own, and one of the team's moved past the library's.
        {"##id\ttext\tcount\t-\tkey\trate\nINT\tSTRING\tINT\tINT\tSTRING\tFLOAT\n1\tb\t2\t\ta\t1.5\n",
         {"t.tsv:1: key stands at 4, where the library reads it at 1, so the columns from 1 to 3 stand one place "
          "early"}},
        {"##id\t-\tkey\ttext\tcount\trate\nINT\tINT\tSTRING\tSTRING\tINT\tFLOAT\n1\t\ta\tb\t2\t1.5\n",
         {"t.tsv:1: - stands at 1, where the library's columns leave its place at 4, so the columns from 2 to 4 stand "
          "one place late"}},
        // A names line no more than half of whose names are the library's is the team's own, wherever they stand: here
        // id, text and key, of five names and then of six.
        {"##id\ttext\tkey\tn\tm\nINT\tSTRING\tSTRING\tINT\tINT\n1\ta\tb\t3\t4\n",
         {"t.tsv:1: key and text stand at each other's places: key at 2 and text at 1, where the library reads them "
          "at 1 and 2"}},
        {"##id\ttext\tkey\tn\tm\to\nINT\tSTRING\tSTRING\tINT\tINT\tINT\n1\ta\tb\t3\t4\t5\n", {}},
        {"##id\tcount\tnote\tsum\nINT\tSTRING\tSTRING\tINT\n1\ta\tb\t3\n", {}},
        // Of a names line that does not fit its types, only that is said.
        {"##id\ttext\tcount\nINT\tSTRING\tSTRING\tINT\n1\ta\tb\t2\n",
         {"t.tsv:2: line 1 names 3 columns, but this line gives 4 types"}},
        {"##id\nINT\tSTRING\n1\ta\n", {"t.tsv:2: line 1 names 1 column, but this line gives 2 types"}},
        {"##id\tcode\tmessage\tn\nINT\tSTRING\tSTRING\tINT\n1\ta\tb\t2\n", {}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", kBothIds).faults), faults);
    }
}

// A line of types whose count does not fit its names because of one cell names that cell alone, and none of the rows
// that follow from it: an empty one, which the game leaves out, or one type too many, without which the rows fit.
TEST(TableCheck, TheCellThatMakesTheTypesMisfitTheNamesIsNamedAlone) {
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"##id\tkey\ttext\tcount\nINT\tSTRING\t\tINT\n1\ta\tb\t2\n2\tc\td\t3\n",
         {"t.tsv:2: column 2 (text) has no type; the game leaves out an empty type, so each column from 2 on takes the "
          "type of the one after it"}},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\t\n1\ta\tb\t2\n",
         {"t.tsv:2: column 3 (count) has no type; the game leaves out an empty type, so the table ends before it"}},
        // A stray type at the end, and one doubled: any of the same kind beside it may be the one.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\tINT\n1\ta\tb\t2\n2\tc\td\t3\n",
         {"t.tsv:2: one of the types INT at 3 to 4 is one too many: line 1 names 4 columns, and the rows fit the types "
          "without it"}},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tINT\tSTRING\tINT\n1\ta\tb\t2\n",
         {"t.tsv:2: the type INT at 2 is one too many: line 1 names 4 columns, and the rows fit the types without it"}},
        // The types of the columns that the library reads decide where rows of numbers do not, down to INT or FLOAT:
        // without the INT the count would fit as well, but as a FLOAT.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\tFLOAT\n1\t5\t6\t2\n",
         {"t.tsv:2: the type FLOAT at 4 is one too many: line 1 names 4 columns, and the rows fit the types without "
          "it"}},
        // Where the rows tell nothing, or fit no such cell, the counts alone are named.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\tINT\n",
         {"t.tsv:2: line 1 names 4 columns, but this line gives 5 types"}},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\tINT\n1\ta\tb\t2\tx\n",
         {"t.tsv:2: line 1 names 4 columns, but this line gives 5 types",
          "t.tsv:3: column 4 is \"x\", not an integer; the game reads 0"}},
        // A type left out: where the rows fit one in one place, or among those of its kind, that is said alone.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tINT\n1\ta\tb\t2\n",
         {"t.tsv:2: one of columns 1 to 2 has no type: line 1 names 4 columns, and the rows fit the types with one "
          "more "
          "STRING there"}},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\n1\ta\tb\t2\n",
         {"t.tsv:2: column 3 (count) has no type: line 1 names 4 columns, and the rows fit the types with the type INT "
          "there"}},
        // Elsewhere, as where an INT or a FLOAT of the id may be the one, the counts are named, and not the rows of
        // as many fields as names, which follow from them.
        {"##id\tkey\ttext\tcount\nSTRING\tSTRING\tINT\n1\ta\tb\t2\n2\tc\td\t3\n",
         {"t.tsv:2: line 1 names 4 columns, but this line gives 3 types",
          "t.tsv:2: column 2 (text) is typed INT, but the library reads a text from it, so it reads \"\" on every "
          "row"}},
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tFLOAT\tFLOAT\tINT\n1\ta\tb\t2\n",
         {"t.tsv:2: line 1 names 4 columns, but this line gives 5 types",
          "t.tsv:2: column 2 (text) is typed FLOAT, but the library reads a text from it, so it reads \"\" on every "
          "row"}},
        // An empty type past the last one is no cell of the line.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\t\n1\ta\tb\t2\n", {}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", kBothIds).faults), faults);
    }
}

// Every line counts columns and fields from 0, as the library does; the faults of the lines of names and types come
// first, and the cells of a column typed otherwise than the library reads it have only that fault.
// A number cell is refused exactly where the game's own reader takes another number from it than it says, and the
// line names the number that the game takes. What the game reads is worked out by the C library's rules for atoi and
// strtod, and the game's reader is run on the same table.
TEST(TableCheck, ANumberCellIsRefusedOnlyWhereTheGameReadsAnotherNumber) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr const char* kInRange = "out of the range of an integer (-2147483648 to 2147483647)";
    constexpr const char* kInFloat = "out of the range of a number (1.4e-45 to 3.4e+38 in size, or 0)";
    const struct {
        EnumTabEleType type;
        const char* cell;
        double reads;
        std::string refused;  // the end of its line; empty where it packs
    } kCells[] = {
        {kInt, "+3", 3, ""},
        {kInt, " 5", 5, ""},
        {kInt, "5 ", 5, ""},
        {kInt, "3.0", 3, ""},
        {kInt, "-0", 0, ""},
        {kInt, "-2147483648", -2147483648.0, ""},
        {kFloat, "+1.5", 1.5, ""},
        {kFloat, " 2.5", 2.5, ""},
        {kFloat, "2.5 ", 2.5, ""},
        {kFloat, "1e3", 1000, ""},
        {kFloat, "0.1", 0.1F, ""},
        {kFloat, "7", 7, ""},
        {kInt, "3.5", 3, "not an integer; the game reads 3"},
        {kInt, "1e3", 1, "not an integer; the game reads 1"},
        {kInt, "0x10", 0, "not an integer; the game reads 0"},
        {kInt, "1,5", 1, "not an integer; the game reads 1"},
        {kInt, "5abc", 5, "not an integer; the game reads 5"},
        {kInt, "+-3", 0, "not an integer; the game reads 0"},
        {kInt, "2.99999999999999999999", 2, "not an integer; the game reads 2"},
        {kInt, "2147483648", 2147483647, fmt::format("{}; the game reads 2147483647", kInRange)},
        {kInt, "-2147483649", -2147483648.0, fmt::format("{}; the game reads -2147483648", kInRange)},
        {kFloat, "1,5", 1, "not a number; the game reads 1"},
        {kFloat, "1.5.2", 1.5, "not a number; the game reads 1.5"},
        {kFloat, "nan", std::nan(""), "not a number; the game reads nan"},
        {kFloat, "inf", kInfinity, "not a number; the game reads inf"},
        {kFloat, "1e39", kInfinity, fmt::format("{}; the game reads inf", kInFloat)},
        {kFloat, "1e-50", 0, fmt::format("{}; the game reads 0", kInFloat)},
    };
    constexpr int kFirstRowLine = 3;
    std::string text = "##id\ti\tf\nINT\tINT\tFLOAT\n";
    std::vector<std::string> refused;
    for (size_t row = 0; row < std::size(kCells); ++row) {
        const auto& [type, cell, reads, fault] = kCells[row];
        const bool isInt = type == kInt;
        text += fmt::format("{}\t{}\t{}\n", row + 1, isInt ? cell : "", isInt ? "" : cell);
        if (!fault.empty())
            refused.push_back(fmt::format("t.tsv:{}: column {} ({}) is \"{}\", {}", kFirstRowLine + row, isInt ? 1 : 2,
                                          isInt ? "i" : "f", cell, fault));
    }
    EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", {}).faults), refused);

    LoadTable game;
    ASSERT_TRUE(game.ReadText(text));
    for (size_t row = 0; row < std::size(kCells); ++row) {
        const auto& [type, cell, reads, fault] = kCells[row];
        const TableRow cells = game.GetFieldDataByLine(static_cast<int>(row));
        const double read = type == kInt ? static_cast<double>(cells.Int(1)) : static_cast<double>(cells.Float(2));
        const double expected = type == kInt ? reads : static_cast<float>(reads);
        EXPECT_TRUE(read == expected || (std::isnan(read) && std::isnan(expected))) << cell;
    }
}

TEST(TableCheck, EveryFaultCountsColumnsFromZero) {
    const pack::TableCheckResult result =
        pack::CheckTable("##id\tkey\ttext\tcount\nINT\tSTRING\tINT\tINT\n1\ta\tabc\tx\t\xFF\n", "t.tsv", kBothIds);
    EXPECT_EQ(Texts(result.faults),
              (std::vector<std::string>{
                  "t.tsv:2: column 2 (text) is typed INT, but the library reads a text from it, so it "
                  "reads \"\" on every row",
                  "t.tsv:3: column 4 is not UTF-8",
                  "t.tsv:3: column 3 (count) is \"x\", not an integer; the game reads 0",
                  "t.tsv:3: field 4 has no column; the last is column 3",
              }));
    EXPECT_EQ(result.missingColumn, "t.tsv: column 5 (rate) is not in the file, so the library reads it as 0");
}

// A row of more fields than columns, one of which no longer fits its column, has a tab inside a cell where the fields
// would fit without it: one line says so, in place of the faults of the fields that it moved. Without such a field, a
// row may end in empty fields.
TEST(TableCheck, ATabInsideACellIsNamedInPlaceOfTheFieldsThatItMoved) {
    const std::string kColumns = "##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\n";
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {kColumns + "1\ta\tone\ttwo\t3\t\n",
         {"t.tsv:3: has 6 fields where the table has 4 columns, so a tab inside a cell has moved every field after "
          "it; the first that no longer fits is column 3 (count): \"two\" is not an integer"}},
        {kColumns + "1\ta\tb\t2\t\t\n", {}},
        {kColumns + "1\ta\tone\ttwo\t3\n2\ta\tb\tc\n",
         {"t.tsv:3: has 5 fields where the table has 4 columns, so a tab inside a cell has moved every field after "
          "it; the first that no longer fits is column 3 (count): \"two\" is not an integer",
          "t.tsv:4: column 3 (count) is \"c\", not an integer; the game reads 0"}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", kBothIds).faults), faults);
    }
    // So has a field left out, once empty fields stand in its place.
    const std::string kCount = "##id\tn\tname\tm\nINT\tINT\tSTRING\tINT\n";
    EXPECT_EQ(Texts(pack::CheckTable(kCount + "1\tAldric\t5\n2\tx\n", "t.tsv", {}).faults),
              (std::vector<std::string>{"t.tsv:3: has 3 fields where the table has 4 columns, so a field left out has "
                                        "moved every field after it; the first that no longer fits is column 1 (n): "
                                        "\"Aldric\" is not an integer",
                                        "t.tsv:4: column 1 (n) is \"x\", not an integer; the game reads 0",
                                        "t.tsv:4: only 2 of 4 fields"}));
}

// A row of more fields than columns is refused even where every field fits and those past the last column are empty,
// as the fields after a tab typed inside a cell stand one place late, unless every row ends in those empty fields.
TEST(TableCheck, ARowOfMoreFieldsThanColumnsIsRefusedButForAnEndingOfEveryRow) {
    const std::string kColumns = "##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\n";
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        // 42 typed 4<TAB>2: the row reads 4, 2 and a count of 3 where it meant 42, 3 and an empty count.
        {kColumns + "4\t2\ta\t3\t\n5\tb\tc\t1\n",
         {"t.tsv:3: has 5 fields where the table has 4 columns, so a tab inside a cell has moved every field after it, "
          "or the row ends "
          "in a tab too many; the first cell that may hold it is column 0 (id), and the game drops field 4"}},
        {kColumns + "1\ta\tb\t2\t\t\n2\ta\tb\t3\n",
         {"t.tsv:3: has 6 fields where the table has 4 columns, so a tab inside a cell has moved every field after it, "
          "or the row ends "
          "in a tab too many; the first cell that may hold it is column 1 (key), and the game drops fields 4 to 5"}},
        // The last field dropped, where it is not empty, is quoted; the row's first fields are where they belong.
        {kColumns + "1\ta\tb\t\t7\n",
         {"t.tsv:3: has 5 fields where the table has 4 columns, so a tab inside a cell has moved every field after it; "
          "the first cell that may hold it is column 1 (key), and the game drops field 4 (\"7\")"}},
        // An export that ends every line with a tab, and a row of it with one more.
        {kColumns + "1\ta\tb\t2\t\n2\ta\tb\t3\t\n", {}},
        {kColumns + "1\ta\tb\t2\t\n2\ta\tb\t3\t\t\n",
         {"t.tsv:4: has 6 fields where the table has 4 columns, so a tab inside a cell has moved every field after it, "
          "or the row ends "
          "in a tab too many; the first cell that may hold it is column 1 (key), and the game drops fields 4 to 5"}},
        // 1.5 typed 1<TAB>.5 in a filled row, whose fields after it no longer fit.
        {"##id\trate\tcount\tname\nINT\tFLOAT\tINT\tSTRING\n1\t1\t.5\t3\tx\n",
         {"t.tsv:3: has 5 fields where the table has 4 columns, so a tab inside a cell has moved every field after it; "
          "the first that no longer fits is column 2 (count): \".5\" is not an integer"}},
        // 10 typed 1<TAB>0 in an id: the id 1 that the game reads follows from the slip, and is not named again.
        {kColumns + "1\ta\tb\t2\n1\t0\tc\td\t3\n",
         {"t.tsv:4: has 5 fields where the table has 4 columns, so a tab inside a cell has moved every field after it; "
          "the first that no longer fits is column 3 (count): \"d\" is not an integer"}},
        // Fields past the last column that no slip explains are named as such.
        {"##id\tn\nINT\tINT\n1\t2\tx\n", {"t.tsv:3: field 2 (\"x\") has no column; the last is column 1"}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", {}).faults), faults);
    }
}

// A tab typed at any place of a row of the sample's cards, whose last cell is empty or not, gives the one line that
// says so: the first cell that may hold the tab stands at or before it, or the first field that no longer fits after.
TEST(TableCheck, ATabTypedAnywhereInARowOfTheSampleIsNamedOnce) {
    constexpr TableColumnsView kCardColumns[] = {kCards};
    constexpr size_t kRow = 2;
    const std::string sample = *ReadTextFile(TestFile("../sample/tables/cards.tsv"));
    const std::string kShift =
        "cards.tsv:3: has 74 fields where the table has 73 columns, so a tab inside a cell has moved every field after "
        "it";
    // Where the field dropped is empty, the tab may as well have been typed at the row's end.
    constexpr std::string_view kOrAtTheEnd = ", or the row ends in a tab too many";
    constexpr std::string_view kFirst = "; the first ";
    for (const bool lastFilled : {false, true}) {
        TableText lines = FieldsOfTable(sample);
        ASSERT_EQ(lines[kRow].size(), 73u);
        ASSERT_TRUE(lines[kRow].back().empty());
        if (lastFilled) lines[kRow].back() = "7";
        ASSERT_THAT(Texts(pack::CheckTable(TextOfTable(lines), "cards.tsv", kCardColumns).faults), testing::IsEmpty());
        for (size_t column = 0; column < lines[kRow].size(); ++column) {
            SCOPED_TRACE(fmt::format("a tab in column {}, the last cell {}", column, lastFilled ? "filled" : "empty"));
            TableText slipped = lines;
            std::string& cell = slipped[kRow][column];
            cell.insert(cell.size() / 2, "\t");
            const std::vector<std::string> faults =
                Texts(pack::CheckTable(TextOfTable(slipped), "cards.tsv", kCardColumns).faults);
            ASSERT_EQ(faults.size(), 1u) << testing::PrintToString(faults);
            ASSERT_THAT(faults[0], testing::StartsWith(kShift));
            size_t named = 0;
            std::string_view rest = std::string_view(faults[0]).substr(kShift.size());
            if (rest.starts_with(kOrAtTheEnd)) {
                EXPECT_FALSE(lastFilled);
                rest.remove_prefix(kOrAtTheEnd.size());
            }
            ASSERT_TRUE(rest.starts_with(kFirst)) << faults[0];
            rest.remove_prefix(kFirst.size());
            const std::string tail(rest);  // sscanf reads up to a NUL
            if (sscanf(tail.c_str(), "cell that may hold it is column %zu", &named) == 1) {
                EXPECT_LE(named, column);
            } else {
                ASSERT_EQ(sscanf(tail.c_str(), "that no longer fits is column %zu", &named), 1) << faults[0];
                EXPECT_GT(named, column);
            }
        }
    }
}

// Text copied from a web page holds spaces where the game parts fields by tabs: one line says so, in place of what
// follows from it. A text of several words is no such line where no word of it is a number.
TEST(TableCheck, SpacesInPlaceOfTabsAreNamedOnce) {
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {"##id key text\nINT STRING STRING\n1 k hello\n",
         {"t.tsv:2: the types are parted by spaces, where the game parts them by tabs alone"}},
        {"##id key text\nINT\tSTRING\tSTRING\n1\tk\thello\n",
         {"t.tsv:1: the names are parted by spaces, where the game parts them by tabs alone"}},
        {"##id\tkey\ttext\nINT\tSTRING\tSTRING\n1  k   hello world\n2\tk2\tx\n",
         {"t.tsv:3: the cells are parted by spaces, where the game parts them by tabs alone"}},
        // A row whose first cells are parted by spaces, of which a text has spaces of its own, and the rest by tabs.
        {"##id\tkey\ttext\tcount\nINT\tSTRING\tSTRING\tINT\n1 k hello world\t3\n",
         {"t.tsv:3: has 2 fields where the table has 4 columns, so a cell parted by spaces in place of tabs has moved "
          "every field after it; the first that no longer fits is column 0 (id): \"1 k hello world\" is not an "
          "integer"}},
        // A row whose words do not fit their columns has the faults that it has.
        {"##id\tkey\ttext\nINT\tSTRING\tSTRING\nKelpie k hello\n",
         {"t.tsv:3: column 0 (id) is \"Kelpie k hello\", not an integer; the game reads 0",
          "t.tsv:3: only 1 of 3 fields"}},
        {"##key\ttext\nSTRING\tSTRING\nhello world\n", {"t.tsv:3: only 1 of 2 fields"}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", {}).faults), faults);
    }
}

// A field too long for a line is quoted by its first 40 characters and its length.
TEST(TableCheck, ALongFieldIsCutShort) {
    const std::string cell = "中" + std::string(99, '9') + "x";
    EXPECT_EQ(Texts(pack::CheckTable("##id\tcount\nINT\tINT\n1\t" + cell + "\n", "t.tsv", {}).faults),
              std::vector<std::string>{"t.tsv:3: column 1 (count) is \"中" + std::string(39, '9') +
                                       "...\" (101 characters), not an integer; the game reads 0"});
}

// A file saved in GBK has one fault, which says so; a UTF-8 file with a stray byte has the faults of its lines.
TEST(TableCheck, AFileSavedInGbkIsNamedOnce) {
    const std::string utf8 = "##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\tk\t服务器没有回应。\n2\tn\t请输入名字\n";
    const pack::TableCheckResult gbk =
        pack::CheckTable(ConvertText(utf8, Encoding::Utf8, Encoding::Gbk).text, "t.tsv", kBothIds);
    EXPECT_EQ(Texts(gbk.faults), std::vector<std::string>{"t.tsv: is not UTF-8 but reads as GBK; save it as UTF-8"});
    EXPECT_FALSE(gbk.columnsKnown);
    // Its bytes may hold what a lenient reader takes for a long UTF-8 sequence: f7 b4 b0 bf.
    EXPECT_EQ(
        Texts(pack::CheckTable(ConvertText("##id\ttext\nINT\tSTRING\n1\t主窗口\n", Encoding::Utf8, Encoding::Gbk).text,
                               "t.tsv", {})
                  .faults),
        std::vector<std::string>{"t.tsv: is not UTF-8 but reads as GBK; save it as UTF-8"});
    // Or what reads as UTF-8 characters that GBK lacks: c2 bc, da b5, c4 bd and c5 b1 of the first text, d6 a4 of 证.
    EXPECT_EQ(
        Texts(
            pack::CheckTable(
                ConvertText("##id\ttext\nINT\tSTRING\n1\t登录窗口的脚本\n2\t证\n", Encoding::Utf8, Encoding::Gbk).text,
                "t.tsv", {})
                .faults),
        std::vector<std::string>{"t.tsv: is not UTF-8 but reads as GBK; save it as UTF-8"});
    EXPECT_EQ(Texts(pack::CheckTable(utf8 + "3\tm\t\xB7\xFE\n", "t.tsv", kBothIds).faults),
              std::vector<std::string>{"t.tsv:5: column 2 (text) is not UTF-8"});
}

// The game keeps a text up to its first NUL and reads a number so far; a name or type with one is none.
TEST(TableCheck, ANulByteIsRefusedAtItsLine) {
    using namespace std::string_literals;
    const std::pair<std::string, std::vector<std::string>> kCases[] = {
        {"##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\tk\tt\n2\tk2\ta\0b\n"s,
         {"t.tsv:4: column 2 (text) holds a NUL byte, where the game's reading of it ends"}},
        {"##id\tn\nINT\tINT\n1\t2\0\t\0\n"s,
         {"t.tsv:3: column 1 (n) holds a NUL byte, where the game's reading of it ends",
          "t.tsv:3: column 2 holds a NUL byte, where the game's reading of it ends",
          "t.tsv:3: field 2 has no column; the last is column 1"}},
        {"##id\tke\0y\nINT\tSTRING\n1\tk\n"s,
         {"t.tsv:1: the line of names holds a NUL byte, which no name of a column has"}},
        {"##id\tkey\nINT\tSTR\0ING\n1\tk\n"s, {"t.tsv:2: the line of types holds a NUL byte, which is no type"}},
        {"# a note\0\n##id\nINT\n1\n"s, {}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", {}).faults), faults);
    }
}

// A table whose rows the library finds by key shows only the first row of each; a row without a key is no row of it.
TEST(TableCheck, AKeyThatAnEarlierRowHasIsAFault) {
    static constexpr TableColumns kDictionary{"by the key in column 1",
                                              {{1, "key", kString, "the key", {}, {}, Found::ByPosition, kKeysRows}}};
    static constexpr TableColumnsView kKeyed[] = {kDictionary};
    constexpr char kText[] =
        "##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\ttitle\tFirst\n2\t\tx\n3\t\ty\n4\ttitle\tSecond\n";
    EXPECT_EQ(Texts(pack::CheckTable(kText, "t.tsv", kKeyed).faults),
              std::vector<std::string>{
                  "t.tsv:6: key \"title\" is also on line 3, whose row the library finds by it, and never this one"});
    // Where the library finds the rows by id, a key is a cell like any other.
    EXPECT_EQ(Texts(pack::CheckTable(kText, "t.tsv", kBothIds).faults), std::vector<std::string>());
}

// A column that the library finds by its name is found only through a line that begins "##id", and the game leaves
// out the empty names of that line.
TEST(TableCheck, AColumnFoundByItsNameIsNamedWhereTheGameFindsIt) {
    const std::pair<const char*, std::vector<std::string>> kCases[] = {
        {"##id\tkey\nINT\tSTRING\n1\ta\n", {}},
        {"##id\tkey\nINT\tSTRING\n", {}},
        {"##ID\tkey\nINT\tSTRING\n1\ta\n",
         {"t.tsv:1: the game finds the column key by its name, but reads names only from a line that begins ##id, and "
          "none names it, so it reads nothing of it"}},
        {"##id\t\tkey\nINT\tINT\tSTRING\n1\t2\ta\n",
         {"t.tsv:1: a column too many stands before key; key stands at 2, where the library reads it at 1, so key and "
          "every column after it are read one place late",
          "t.tsv:1: the game finds the column key by its name at 1, as it leaves out empty names, but it stands at 2"}},
    };
    for (const auto& [text, faults] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        EXPECT_EQ(Texts(pack::CheckTable(text, "t.tsv", kKeyByName).faults), faults);
    }
}

// A table that the library does not read is checked only as the game reads it.
TEST(TableCheck, ATableThatTheLibraryDoesNotReadMayHaveAnyColumns) {
    const pack::TableCheckResult result = pack::CheckTable("##id\tx\nSTRING\tINT\n1\t2\n", "t.tsv", {});
    EXPECT_THAT(Texts(result.faults), testing::IsEmpty());
    EXPECT_EQ(result.missingColumn, std::nullopt);
}

}  // namespace
}  // namespace tavimor::test
