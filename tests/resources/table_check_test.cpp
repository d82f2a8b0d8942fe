#include "pack/table_check.h"

#include <gmock/gmock.h>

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
         {"t.tsv:2: \"STRNG\" is not INT, FLOAT or STRING (types follow every line that begins with #)"}},
    };
    for (const auto& [text, faults, missingColumn] : kCases) {
        SCOPED_TRACE(testing::PrintToString(text));
        const pack::TableCheckResult result = pack::CheckTable(text, "t.tsv", kBothIds);
        EXPECT_EQ(result.faults, faults);
        EXPECT_EQ(result.missingColumn, missingColumn);
    }
}

// A table that the library does not read is checked only as the game reads it.
TEST(TableCheck, ATableThatTheLibraryDoesNotReadMayHaveAnyColumns) {
    const pack::TableCheckResult result = pack::CheckTable("##id\tx\nSTRING\tINT\n1\t2\n", "t.tsv", {});
    EXPECT_THAT(result.faults, testing::IsEmpty());
    EXPECT_EQ(result.missingColumn, std::nullopt);
}

}  // namespace
}  // namespace tavimor::test
