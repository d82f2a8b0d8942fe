#include "base/text.h"
#include "core/game_tables.h"
#include "core/script_system.h"
#include "packed_game.h"
#include "resources/encrypt_config.h"

namespace tavimor::test {
namespace {

using Packer = PackedGame;
using testing::HasSubstr;

TEST_F(Packer, TheGameLoadsWhatWasPacked) {
    source.Write("tables/cards.tsv", "\xEF\xBB\xBF##id\tname\nINT\tSTRING\n7\t中文\n");
    // In GBK this character ends in a backslash.
    source.Write("scripts/main.lua",
                 "-- it's 誠\nassert('誠' == '\\213\\92' and #\"\\\"誠\" == 3 and #[==[\"誠]==] == 3)");
    Launch();

    CGameTableManager::SharedManager()->Init();
    EXPECT_EQ(FindRow(Table::Cards, 7).Text(1), "\xD6\xD0\xCE\xC4");
    CScriptSystem::SharedManager()->Init();
    EXPECT_TRUE(CScriptSystem::SharedManager()->DoFile("main"));
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());

    // The name is from md5sum.
    const CCFileData stored(std::string("2AF99EB1326B4532AE62C317CD5622DC"));
    EXPECT_TRUE(GetDecryptedFileData(stored.bytes(), EncryptConfigId::Table).text().starts_with("##id"));
    EXPECT_FALSE(GetDecryptedFileData(stored.bytes(), EncryptConfigId::Script).text().starts_with("##id"));
    EXPECT_FALSE(GetDecryptedFileData(stored.bytes().first(3), EncryptConfigId::Table));
    EXPECT_FALSE(GetDecryptedFileData(stored.bytes(), EncryptConfigId{3}));
}

// Scripts are found by the digest of their name with the enciphered extension, and run under that digest.
TEST_F(Packer, AScriptThatFailsKeepsWhatItDefinedAndNamesItsDigest) {
    source.Write("scripts/half.lua", "defined = 1\nerror('stop')\nnever = 1\n");
    Launch();
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    scripts.Init();
    EXPECT_FALSE(scripts.DoFile("half"));
    EXPECT_TRUE(scripts.DoString("assert(defined == 1 and never == nil)"));
    EXPECT_FALSE(scripts.DoFile("Half"));

    // The file reader also reports the missing file, in a box of its own.
    std::vector<std::string> errors;
    for (const engine::MessageBox& box : TakeBoxes()) {
        if (box.title == "Lua Error") errors.push_back(box.text);
    }
    EXPECT_THAT(errors, testing::ElementsAre("[string \"EE9A6F0301D2D94B62A8D2CFCF711893\"]:2: stop",
                                             "DoFile '3038D017DE2DB4BB72718EF3B73F73AD' Open Failed"));
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    CMethod::splitString(text, lines, '\n');
    return lines;
}

TEST_F(Packer, EveryFaultOfEveryTableIsNamedAndNothingIsWritten) {
    source.Write("tables/cards.tsv",
                 "# made by hand\n"
                 "##id\tname\tquality\tfactor\n"
                 "INT\tSTRING\tINT\tFLOAT\n"
                 "1\tAldric\t3\t1.5\n"
                 "2\tBrenna\tabc\t0.5\n"
                 "3\tCyra\t\t\r\n"
                 "4\tDain\t1\t2\t\textra\n"
                 "5\tEda\t1\n"
                 "\t\t\t\n"
                 "6\tFinn\t-2\t1e3\t\t\n"
                 "1\tGale\t2\t2\n");
    const auto faults = [&] {
        try {
            pack::PackGame(source.Path(), archive);
        } catch (const pack::PackError& error) {
            return Lines(error.what());
        }
        return std::vector<std::string>();
    };
    const std::string cards = source.Path("tables/cards.tsv");
    const std::vector<std::string> cardFaults = {
        cards + ":5: column 3 (quality) is \"abc\", not an integer",
        cards + ":7: field 6 (\"extra\") has no column; the table has 4",
        cards + ":8: only 3 of 4 fields",
        cards + ":11: id 1 is also on line 4",
    };
    EXPECT_EQ(faults(), cardFaults);

    source.Write("tables/item.tsv", "##id\tprice\nINT\tFLOAT\n1\t一\n");
    std::vector<std::string> allFaults = cardFaults;
    allFaults.push_back(source.Path("tables/item.tsv") + ":3: column 2 (price) is \"一\", not a number");
    EXPECT_EQ(faults(), allFaults);
    EXPECT_FALSE(FileExists(archive));
}

// What a spreadsheet writes: any line ends, empty cells, and tabs up to its last column.
TEST_F(Packer, ATableThatTheGameReadsAsWrittenPacks) {
    const char* const tables[] = {
        "##id\ta\tb\r\nINT\tINT\tSTRING\r\n1\t2\t\r\n2\t\t\t\t\r\n",
        "##id\n\rINT\n\r1\n\r\n\r2\n\r",
        "id\tname\rINT\tSTRING\r\r\r-7\tx",
        "##id\ta\tf\nINT\tINT\tFLOAT\n0012\t-2147483648\t-1.5e-3\n\t\t0.5\n",
        "##id\ta\nINT\tSTRING\n1\tx\n# more columns\nINT\n2\tx\t3\n",
    };
    for (const char* table : tables) {
        const TempDir game;
        game.Write("tables/cards.tsv", table);
        EXPECT_NO_THROW(pack::PackGame(game.Path(), game.Path("app.zip"))) << testing::PrintToString(table);
    }
}

TEST_F(Packer, AFaultIsNamedAndTheOldArchiveStays) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tables/cards.tsv", "##id\nINT\n1\n# note\n2\n", "tables/cards.tsv:5: \"2\" is not INT"},
        {"tables/cards.tsv", "##id\tn\nINT\tINT\n1\t12abc\n", "tables/cards.tsv:3: column 2 (n) is \"12abc\", not an"},
        {"tables/cards.tsv", "##id\nINT\n1.0\n", "tables/cards.tsv:3: column 1 (id) is \"1.0\", not an integer"},
        {"tables/cards.tsv", "##id\nINT\n3000000000\n", "tables/cards.tsv:3: column 1 (id) is \"3000000000\", not an"},
        {"tables/cards.tsv", "##id\tf\nINT\tFLOAT\n1\t1.5x\n",
         "tables/cards.tsv:3: column 2 (f) is \"1.5x\", not a number"},
        {"tables/cards.tsv", "##id\nINT\n7\n007\n", "tables/cards.tsv:4: id 7 is also on line 3"},
        {"tables/cards.tsv", "##id\nSTRING\n😀\n", "tables/cards.tsv:3: not UTF-8, or a character that GBK lacks"},
        {"tables/crads.tsv", "", "tables/crads.tsv: the game has no table"},
        {"scripts/main.lua", "x = 1\ny = = 2\n", "scripts/main.lua:2: unexpected symbol"},
        {"files/empty.txt", "", "files/empty.txt: a package cannot hold an empty file"},
        {"assets/data.dat", "x", "assets/data.dat: File already exists"},
    };
    for (const auto& [name, content, complaint] : cases) {
        const TempDir game;
        game.Write(name, content);
        const auto pack = [&] { pack::PackGame(game.Path(), home.Write("app.zip", "old")); };
        EXPECT_THAT(pack, testing::ThrowsMessage<pack::PackError>(HasSubstr(complaint)));
        EXPECT_EQ(home.Read("app.zip"), "old");
    }
}

}  // namespace
}  // namespace tavimor::test
