/*
 * Filter words are put into a table, and the word filter made from it is asked to find or mask
 * them in GBK text. checkText reports whether a text holds a word, replaceText masks words byte by
 * byte, and the two can differ on the same text. The shortening functions need no table and are
 * tested apart.
 */
#include "core/word_filter.h"

#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

class WordFilter : public GameTest {
protected:
    // The words get the ids from 0 up. The table is padded, because the filter of a tiny one errs too often.
    static const CWordFilterManager& FilterOf(std::initializer_list<const char*> words) {
        std::vector<Record> records;
        // The id is the number of records so far, so the first word gets 0.
        for (const char* word : words) records.push_back({static_cast<int>(records.size()), {{1, word}}});
        while (records.size() < 100) records.push_back({static_cast<int>(records.size()), {{1, "padding"}}});
        SetTable(Table::FilterWords, records);
        return *CWordFilterManager::sharedWordFilterManager();
    }
};

TEST_F(WordFilter, FindsWordsInsideGbkText) {
    const CWordFilterManager& filter = FilterOf({"zero", "\xB0\xA1\xB0\xA2", "q"});
    std::string matched;
    EXPECT_TRUE(filter.checkText("ok\xB0\xA1\xB0\xA2!", &matched));
    EXPECT_EQ(matched, "\xB0\xA1\xB0\xA2");
    EXPECT_TRUE(filter.checkText("q"));
    // None of these counts as a hit: the word with id 0, a one-letter word that is not the whole
    // text, and half of a two-byte character at the end.
    for (const char* text : {"", "zero", "aq", "a\xB0"}) EXPECT_FALSE(filter.checkText(text)) << text;
}

// A character whose second byte is below 0x80 makes the candidates from a word's start grow past it.
TEST_F(WordFilter, OnlyIdsBelowTheRowCountAreWordsAndSomeWordsAreOnlyFoundWhole) {
    std::vector<Record> records;
    for (int id = 1; id < 100; ++id) records.push_back({id, {{1, id == 1 ? "\x81\x40\x81\x40" : "padding"}}});
    // With this row the table has 100 rows, so id 100 is the first that is not below the count,
    // and neither checking nor masking knows its word.
    records.push_back({100, {{1, "hundred"}}});
    SetTable(Table::FilterWords, records);
    const CWordFilterManager& filter = *CWordFilterManager::sharedWordFilterManager();

    EXPECT_FALSE(filter.checkText("hundred"));
    EXPECT_EQ(filter.replaceText("hundred", '*'), "hundred");
    EXPECT_TRUE(filter.checkText("\x81\x40\x81\x40"));
    EXPECT_FALSE(filter.checkText("ok\x81\x40\x81\x40"));
    // Masking finds the word that checkText misses inside a longer text, and writes one star for
    // each of its four bytes.
    EXPECT_EQ(filter.replaceText("ok\x81\x40\x81\x40", '*'), "ok****");
}

TEST_F(WordFilter, MasksWordsInByteOrderAndAlwaysEnds) {
    const CWordFilterManager& filter = FilterOf({"-", "abc", "ab", "", "**", "x*"});
    // "ab" sorts before "abc" and is masked first, so no "abc" is left to find and the c stays.
    EXPECT_EQ(filter.replaceText("abcd ab", '*'), "**cd **");
    // Masking "x*" creates another one to its left: "xxx*" becomes "xx**", "x***" and then "****".
    // The words "" and "**" would match their own result for ever if they were searched for again
    // in the same way.
    EXPECT_EQ(filter.replaceText("xxx* x", '*'), "**** x");
}

TEST(NameShortening, CutsAtWholeCharacters) {
    // A name within the limit stays whole, and a limit of 0 means none. A longer one is cut at a
    // space, though not at a leading one, or else at the limit. A two-byte character across the
    // limit is kept whole, so a limit of 3 can keep 4 bytes.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"ab cdef", 5, "ab..."}, {" ab cd", 5, " ab..."}, {"abcdef", 3, "abc..."},
        {"abc", 3, "abc"},       {"abc", 0, "abc"},       {"\xB0\xA1\xB0\xA2\xB0\xA3", 3, "\xB0\xA1\xB0\xA2..."},
    };
    for (const auto& [name, bytes, expected] : cases)
        EXPECT_EQ(CWordFilterManager::makeNameShort(name, bytes), expected);
    EXPECT_EQ(CWordFilterManager::GetShortText("ab\xB0", 3), "ab\xB0");
    // Even a negative limit keeps the first character.
    EXPECT_EQ(CWordFilterManager::GetShortText("ab", -1), "a");
}

}  // namespace
}  // namespace tavimor::test
