#include <fmt/format.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "core/table_columns.h"
#include "crypto/key_file.h"
#include "packed_game.h"
#include "support/files.h"

namespace tavimor::test {
namespace {

using Cells = std::map<size_t, std::string>;  // by the column's position

// The table of tables/FILE.tsv with a row for each of `rows`: every column up to the last that a row gives, named and
// typed as the library reads it (STRING where it reads none), and an empty cell where a row gives none.
std::string TableOf(std::string_view file, const std::vector<Cells>& rows) {
    size_t count = 1;
    for (const Cells& row : rows) count = std::max(count, row.rbegin()->first + 1);
    std::vector<std::string> names{"##id"}, types(count, "STRING");
    for (size_t position = 1; position < count; ++position) names.push_back(fmt::format("c{}", position));
    for (const TableDeclaration& declaration : DeclaredTables()) {
        if (declaration.file != file) continue;
        for (const ColumnSpec& column : declaration.columns.columns) {
            if (column.position >= count) continue;
            types[column.position] = column.type == kInt ? "INT" : column.type == kFloat ? "FLOAT" : "STRING";
            // The card book finds a column by its name.
            if (column.position > 0) names[column.position] = column.name;
        }
    }
    std::string text = fmt::format("{}\n{}\n", fmt::join(names, "\t"), fmt::join(types, "\t"));
    for (const Cells& row : rows) {
        std::vector<std::string> cells(count);
        for (const auto& [position, cell] : row) cells[position] = cell;
        text += fmt::format("{}\n", fmt::join(cells, "\t"));
    }
    return text;
}

struct Table {
    std::string_view file;
    std::vector<Cells> rows;
};

// The notes of a pack, without the folder's path, and without those on columns that a table stops before.
std::vector<std::string> NotesOfPack(const TempDir& game) {
    const TempDir output;
    std::vector<std::string> notes;
    for (std::string& note : pack::PackGame(game.Path(), output.Path("app.zip"))) {
        if (note.find("is not in the file") != std::string::npos) continue;
        notes.push_back(note.starts_with(game.Path()) ? note.substr(game.Path().size()) : note);
    }
    return notes;
}

using ReferenceCheck = PackedGame;

// Each column that names rows of another table is noted once, with the rows whose ids its table lacks; a table that
// the folder leaves out is packed empty and lacks them all.
TEST_F(ReferenceCheck, NotesTheIdsThatLeadToNoRow) {
    constexpr auto kNoDrops = [](std::string id, std::string card) {
        return Cells{{0, id}, {5, card}, {6, "-1"}, {8, "-1"}, {12, "-1"}, {14, "-1"}, {16, "-1"}};
    };
    const struct {
        const char* what;
        std::vector<Table> tables;
        std::vector<std::string> notes;
    } kCases[] = {
        {"of a skill list only the first entry counts",
         {{"cards", {{{0, "1"}, {28, "999|5"}}, {{0, "2"}, {28, "5|999"}}, {{0, "3"}, {28, "1001"}}}},
          {"genskill", {{{0, "5"}}}},
          {"profparam", {{{0, "0"}}}}},
         {"tables/cards.tsv: hero_skill on 2 rows names skills that genskill.tsv lacks: 999 (line 3), 1001 (line 5)"}},
        {"of the monsters of a battle every entry counts, and -1 alone is an empty place; every battle of a node "
         "counts",
         {{"battlefield", {{{0, "1"}, {2, "1|-1|7"}}, {{0, "2"}, {4, "8|-2|1"}}}},
          // The game looks up no negative id, so that the row of -2 is no monster of the battle.
          {"monster", {{{0, "1"}, {2, "4"}}, {{0, "-2"}}}},
          {"trench", {{{0, "1"}, {3, "1|-1|2"}}}}},
         {"tables/trench.tsv: battleIds on 1 row names battles that battlefield.tsv lacks: -1 (line 3)",
          "tables/battlefield.tsv: monsters1 on 1 row names monsters that monster.tsv lacks: 7 (line 3)",
          "tables/battlefield.tsv: monsters2 on 1 row names monsters that monster.tsv lacks: 8 (line 4), -2 (line 4)",
          "tables/monster.tsv: cardId on 1 row names cards that cards.tsv lacks: 4 (line 3)"}},
        {"-1 drops nothing, but is a card id like any other; a monster's drops count only where it drops, and a shop's "
         "goods only where they are items",
         {{"dropout", {kNoDrops("1", "-1"), kNoDrops("2", "6")}},
          {"monster", {{{0, "1"}, {1, "1"}, {2, "-1"}, {25, "1|-1|9"}}, {{0, "2"}, {1, "0"}, {2, "-1"}, {25, "10"}}}},
          {"shop", {{{0, "0"}, {6, "1"}, {7, "50"}}, {{0, "1"}, {6, "0"}, {7, "51"}}, {{0, "2"}, {6, "0"}, {7, "1"}}}},
          {"item", {{{0, "1"}}}}},
         {"tables/monster.tsv: cardId on 2 rows names cards that cards.tsv lacks: -1 (line 3)",
          "tables/monster.tsv: dropIds on 1 row names drop groups that dropout.tsv lacks: 9 (line 3)",
          "tables/dropout.tsv: card on 1 row names cards that cards.tsv lacks: 6 (line 4)",
          "tables/shop.tsv: goodsId on 1 row names items that item.tsv lacks: 51 (line 4)"}},
        {"an entry is shown as written, though the game reads 0 from a word, and an empty cell names no row",
         {{"cards",
           {{{0, "1"}, {28, "abc"}},
            {{0, "2"}, {28, "五|5"}},
            {{0, "3"}, {28, "五" + std::string(44, 'x')}},
            {{0, "4"}, {28, "5"}}}},
          {"genskill", {{{0, "5"}}}},
          {"dropout", {{{0, "1"}, {16, ""}}}}},
         {"tables/cards.tsv: hero_skill on 3 rows names skills that genskill.tsv lacks: abc (line 3), 五 (line 4), "
          "五" +
          std::string(39, 'x') + "... (45 characters, line 5)"}},
        {"a combo, a dungeon's scenes, the row that a restriction beats and the gem that one composes into name rows, "
         "and a tutorial part's numbers name none",
         {{"cards", {{{0, "1"}, {32, "7"}}, {{0, "2"}, {32, ""}}}},
          {"duplicate", {{{0, "1"}, {13, "1|9"}}}},
          {"drama", {{{0, "1"}}}},
          {"restriction", {{{0, "1"}, {1, "2"}}, {{0, "2"}, {1, "3"}}}},
          {"diamond", {{{0, "1"}, {8, "2"}}, {{0, "2"}, {8, "5"}}, {{0, "3"}, {8, ""}}}},
          {"NewHandPart", {{{0, "1"}, {4, "30|31"}}}}},
         {"tables/cards.tsv: combin_skill_id on 1 row names combos that hero_inskill_ready.tsv lacks: 7 (line 3)",
          "tables/duplicate.tsv: dramaIds on 1 row names scenes that drama.tsv lacks: 9 (line 3)",
          "tables/restriction.tsv: beats on 1 row names rows that restriction.tsv lacks: 3 (line 4)",
          "tables/diamond.tsv: stone_composeToId on 1 row names gems that diamond.tsv lacks: 5 (line 4)"}},
        {"a line shows the first three ids, each on its first line",
         {{"book",
           {{{0, "1"}, {1, "11"}},
            {{0, "2"}, {1, "11"}},
            {{0, "3"}, {1, "12"}},
            {{0, "4"}, {1, "13"}},
            {{0, "5"}, {1, "14"}}}}},
         {"tables/book.tsv: cardsID on 5 rows names cards that cards.tsv lacks: 11 (line 3), 12 (line 5), 13 (line 6), "
          "..."}},
    };
    for (const auto& [what, tables, notes] : kCases) {
        SCOPED_TRACE(what);
        const TempDir game;
        WriteSmallestGame(game);
        // Cards without any post have a note of their own.
        game.Write("tables/post.tsv", TableOf("post", {{{0, "0"}}}));
        for (const auto& [file, rows] : tables) game.Write(fmt::format("tables/{}.tsv", file), TableOf(file, rows));
        EXPECT_EQ(NotesOfPack(game), notes);
    }
}

// Packing goes on, as a designer may pack a table before its targets exist.
TEST_F(ReferenceCheck, TheBinaryPacksAndSaysWhichIdsLeadToNoRow) {
    ASSERT_TRUE(SaveKeyFile(*InstalledKeys(), home.Path("keys.txt")));
    const TempDir work;
    WriteSmallestGame(work, "game/");
    work.Write("game/tables/cards.tsv", TableOf("cards", {{{0, "1"}, {28, "999"}}}));
    work.Write("game/tables/genskill.tsv", TableOf("genskill", {{{0, "5"}}}));
    work.Write("game/tables/post.tsv", TableOf("post", {}));
    const std::string command =
        "cd '" + work.Path() + "' && '" TAVIMOR_PACK "' game app.zip --keys '" + home.Path("keys.txt") + "' 2>err";
    const int result = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, 0);
    EXPECT_THAT(work.Read("err"),
                testing::HasSubstr("tavimor-pack: game/tables/cards.tsv: hero_skill on 1 row names skills that "
                                   "genskill.tsv lacks: 999 (line 3)\n"));
    EXPECT_THAT(work.Read("err"), testing::HasSubstr("tavimor-pack: game/tables/post.tsv: has no rows, so every "
                                                     "card's hp, attack and defences read 0; a new account of the "
                                                     "stand-in server holds post 0\n"));
    EXPECT_TRUE(FileExists(work.Path("app.zip")));
}

// A card's hp, attack and defences grow from the player's post, and read 0 where the post table has no row for it.
TEST_F(ReferenceCheck, CardsWithoutAnyPostAreNoted) {
    constexpr std::string_view kFollows =
        ", so every card's hp, attack and defences read 0; a new account of the stand-in server holds post 0";
    const struct {
        const char* what;
        std::vector<Table> tables;
        std::vector<std::string> notes;
    } kCases[] = {
        {"a post table without rows", {{"cards", {{{0, "1"}}}}, {"post", {}}}, {"tables/post.tsv: has no rows"}},
        {"no post table", {{"cards", {{{0, "1"}}}}}, {"tables/post.tsv: missing"}},
        {"a post", {{"cards", {{{0, "1"}}}}, {"post", {{{0, "0"}}}}}, {}},
        {"no cards", {{"cards", {}}}, {}},
    };
    for (const auto& [what, tables, notes] : kCases) {
        SCOPED_TRACE(what);
        const TempDir game;
        WriteSmallestGame(game);
        for (const auto& [file, rows] : tables) game.Write(fmt::format("tables/{}.tsv", file), TableOf(file, rows));
        std::vector<std::string> expected;
        for (const std::string& note : notes) expected.push_back(note + std::string(kFollows));
        EXPECT_EQ(NotesOfPack(game), expected);
    }
}

// The sample's own tables name only rows that they have and sounds that it has, its layouts only pictures that it
// paints, and it packs with nothing to say.
TEST_F(ReferenceCheck, TheSamplePacksWithoutANote) {
    const TempDir output;
    EXPECT_EQ(pack::PackGame(SAMPLE_GAME, output.Path("app.zip")), std::vector<std::string>());
}

}  // namespace
}  // namespace tavimor::test
