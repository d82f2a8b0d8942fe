#include "core/game_tables.h"
#include "core/script_system.h"
#include "packed_game.h"
#include "resources/encrypt_config.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using Packer = PackedGame;
using testing::HasSubstr;

TEST_F(Packer, TheGameLoadsWhatWasPacked) {
    source.Write("tables/cards.tsv", "\xEF\xBB\xBF##id\tname\nINT\tSTRING\n7\t中文\n8x\tb\n");
    // In GBK this character ends in a backslash.
    source.Write("scripts/main.lua",
                 "-- it's 誠\nassert('誠' == '\\213\\92' and #\"\\\"誠\" == 3 and #[==[\"誠]==] == 3)");
    const LogCapture log;
    Launch();
    EXPECT_THAT(log.Text(), HasSubstr("cards.tsv:4: field 1 is not a number"));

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

TEST_F(Packer, AFaultIsNamedAndTheOldArchiveStays) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tables/cards.tsv", "##id\nINT\n1\n# note\n2\n", "tables/cards.tsv:5: \"2\" is not INT"},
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
