#include "core/app_check.h"

#include <fcntl.h>
#include <zip.h>

#include <filesystem>

#include "core/game_tables.h"
#include "engine/system/zip_archive.h"
#include "engine/system/zip_layout.h"
#include "resources/packed_game.h"
#include "resources/table_text.h"

namespace tavimor::test {
namespace {

// A game whose one script is a logic script, with GBK text in it and in a table, packed under keys and then checked
// under others. The window has no layout, so that the game runs no script of its own.
class AppCheck : public PackedGame {
protected:
    AppCheck() {
        source.Write("tables/ui.tsv", "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n1\t\t\t\n");
        source.Write("tables/cards.tsv", "##id\tname\nINT\tSTRING\n7\t中文名字\n");
        source.Write("tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\tRules\n");
        source.Write("scripts/Rules.lua", "Rules = { name = '规则' }\n");
        pack::PackGame(source.Path(), archive);
    }

    // A seed that selects the AES row `shift` rows after the one that `seed` selects.
    int32_t Shifted(int32_t seed, int shift) const {
        const int rows = static_cast<int>(packed.aes.rows.size());
        return (packed.aes.IndexOf(seed) + shift) % rows + rows;
    }

    const KeySet packed = *InstalledKeys();
};

TEST_F(AppCheck, RefusesKeysWhoseTableOrScriptSeedSelectsAnotherRow) {
    const struct {
        const char* change;
        int32_t KeySet::*seed;
        int shift;
        AppFault fault;
    } kCases[] = {
        {"the tables' seed, to the same row by another number", &KeySet::tableSeed, 0, AppFault::None},
        {"the tables' seed, to another row", &KeySet::tableSeed, 1, AppFault::WrongTableKeys},
        {"the tables' seed, to a row two on", &KeySet::tableSeed, 2, AppFault::WrongTableKeys},
        {"the scripts' seed, to another row", &KeySet::scriptSeed, 1, AppFault::WrongScriptKeys},
        {"the scripts' seed, to the same row by another number", &KeySet::scriptSeed, 0, AppFault::None},
        {"the plain scripts' seed, which nothing packed uses", &KeySet::plainScriptSeed, 1, AppFault::None},
    };
    EXPECT_EQ(CheckAppArchive(archive), AppFault::None);
    for (const auto& [change, seed, shift, fault] : kCases) {
        SCOPED_TRACE(change);
        KeySet keys = packed;
        keys.*seed = Shifted(packed.*seed, shift);
        InstallKeys(keys);
        EXPECT_EQ(CheckAppArchive(archive), fault);
        // Nothing of the game has run.
        EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
    }
}

// Games that the packer takes, in the shapes that the game reads: the keys that packed each pass, and a tables' or
// scripts' seed that selects another row is refused wherever the game would meet it. A game whose tables name no
// script has nothing that the scripts' seed can be checked against.
TEST_F(AppCheck, JudgesEveryShapeOfGameThatThePackerTakes) {
    constexpr std::string_view kWindows = "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n";
    const std::string noWindow = std::string(kWindows) + "1\t\t\t\n";
    const struct {
        const char* game;
        std::vector<std::pair<std::string, std::string>> files;
        AppFault wrongScripts;
    } kCases[] = {
        {"CR and CR LF line ends, and GBK text",
         {{"tables/ui.tsv", "##id\tlayout\twideLayout\tscript\rINT\tSTRING\tSTRING\tSTRING\r1\tW.xml\tW.xml\tW\r"},
          {"files/W.xml", "<UIWindow PlatformSize=\"w:640 h:960\"/>\n"},
          {"scripts/W.lua",
           "function W_Init() end\nfunction W_OnShow() end\n"
           "function W_OnClose() end\nfunction W_OnEvent() end\n"},
          {"tables/cards.tsv", "##id\tname\r\nINT\tSTRING\r\n7\t中文名字\r\n"}},
         AppFault::WrongScriptKeys},
        {"comments, and a second line of types among the data",
         {{"tables/ui.tsv", noWindow},
          {"tables/cards.tsv", "# 卡牌\n##id\tname\nINT\tSTRING\n7\t中文\n# 另一段\nSTRING\n8\tx\ty\n"}},
         AppFault::None},
        {"a logic script whose name is not ASCII",
         {{"tables/ui.tsv", noWindow},
          {"tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\t规则\n"},
          {"scripts/规则.lua", "Rules = '规则'\n"}},
         AppFault::WrongScriptKeys},
        {"a window without a layout, whose script is there",
         {{"tables/ui.tsv", std::string(kWindows) + "1\t\t\tLone\n"}, {"scripts/Lone.lua", "Lone = 1\n"}},
         AppFault::WrongScriptKeys},
        {"no script at all", {{"tables/ui.tsv", noWindow}}, AppFault::None},
    };
    for (const auto& [game, files, wrongScripts] : kCases) {
        SCOPED_TRACE(game);
        const TempDir folder;
        WriteLogos(folder);
        for (const auto& [name, content] : files) folder.Write(name, content);
        InstallKeys(packed);
        const TempDir output;
        const std::string app = output.Path("app.zip");
        ASSERT_NO_THROW(pack::PackGame(folder.Path(), app));
        EXPECT_EQ(CheckAppArchive(app), AppFault::None);
        KeySet keys = packed;
        keys.tableSeed = Shifted(packed.tableSeed, 1);
        InstallKeys(keys);
        EXPECT_EQ(CheckAppArchive(app), AppFault::WrongTableKeys);
        keys = packed;
        keys.scriptSeed = Shifted(packed.scriptSeed, 1);
        InstallKeys(keys);
        EXPECT_EQ(CheckAppArchive(app), wrongScripts);
        EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
    }
}

// The packer stores the package, which is read in place; an archive that deflates it, as another zip tool may, is
// read through a copy, and both are judged alike and play alike.
TEST_F(AppCheck, JudgesAPackageThatTheArchiveDeflatesAsOneThatItStores) {
    const std::string deflated = output.Path("deflated.zip");
    std::filesystem::copy_file(archive, deflated);
    zip_t* const zip = zip_open(deflated.c_str(), 0, nullptr);
    const zip_int64_t entry = zip_name_locate(zip, "assets/data.dat", 0);
    ASSERT_TRUE(zip && entry >= 0);
    // The archive's copy is replaced by the same bytes, deflated.
    const std::optional<Bytes> package = engine::ZipArchive(archive).read("assets/data.dat");
    ASSERT_TRUE(package);
    zip_source_t* const source = zip_source_buffer(zip, package->data(), package->size(), 0);
    ASSERT_EQ(zip_file_replace(zip, entry, source, 0), 0);
    ASSERT_EQ(zip_set_file_compression(zip, entry, ZIP_CM_DEFLATE, 9), 0);
    ASSERT_EQ(zip_close(zip), 0);
    ASSERT_FALSE(engine::FindStoredEntry(FileDescriptor(open(deflated.c_str(), O_RDONLY)).Get(), "assets/data.dat"));

    for (const std::string& app : {archive, deflated}) {
        SCOPED_TRACE(app);
        InstallKeys(packed);
        EXPECT_EQ(CheckAppArchive(app), AppFault::None);
        KeySet keys = packed;
        keys.tableSeed = Shifted(packed.tableSeed, 1);
        InstallKeys(keys);
        EXPECT_EQ(CheckAppArchive(app), AppFault::WrongTableKeys);
    }
    InstallKeys(packed);
    engine::Files::shared().setArchivePath(deflated);
    engine::Files::shared().setWritableFolder(home.Path());
    InstallResourceHooks();
    paths.SetResMode(kMainPackageName, keyNumber(), kPatchPackageName);
    CGameTableManager::SharedManager()->Init();
    EXPECT_EQ(FindRow(Table::Cards, 7).Text(1), "\xD6\xD0\xCE\xC4\xC3\xFB\xD7\xD6");
}

}  // namespace
}  // namespace tavimor::test
