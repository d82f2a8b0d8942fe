#include <fmt/format.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <ranges>
#include <set>

#include "base/script_names.h"
#include "base/text.h"
#include "base/text_encoding.h"
#include "core/game_tables.h"
#include "core/script_system.h"
#include "core/table_columns.h"
#include "crypto/key_file.h"
#include "packed_game.h"
#include "resources/encrypt_config.h"
#include "table_text.h"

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

// So that a text means the same wherever it is written; the loader of modules reads them as the package holds them.
TEST_F(Packer, AModuleIsConvertedToGbkAsAScriptIs) {
    source.Write("files/texts.lua",
                 "\xEF\xBB\xBF-- it's 誠\nreturn {chinese = '中文', trail = '誠', quoted = \"\\\"誠\", long = [[誠]],\n"
                 "    name = require '名'}\n");
    // A module is named in GBK, as the sources that require it are.
    source.Write("files/名.lua", "return '名'\n");
    source.Write("scripts/main.lua",
                 "local texts = require 'texts'\n"
                 "assert(texts.chinese == '\\214\\208\\206\\196' and texts.trail == '\\213\\92')\n"
                 "assert(texts.quoted == '\"\\213\\92' and texts.long == texts.trail)\n"
                 "assert(texts.name == '\\195\\251' and require '名' == texts.name)\n");
    Launch();
    CScriptSystem::SharedManager()->Init();
    EXPECT_TRUE(CScriptSystem::SharedManager()->DoFile("main"));
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

// The game asks for a file by its name in GBK, from a script's text or a table's; the package takes the second byte of
// 誠 for a backslash, which it stores and looks up as a slash.
TEST_F(Packer, TheGameFindsEachFileByTheNameThatItAsksFor) {
    source.Write("files/誠.lua", "return '誠'\n");
    source.Write("files/行.xml", "<UIWindow/>\n");
    source.Write("files/誠/深.txt", "deep");
    source.Write("scripts/main.lua", "assert(require '誠' == '\\213\\92')\n");
    Launch();
    CScriptSystem::SharedManager()->Init();
    EXPECT_TRUE(CScriptSystem::SharedManager()->DoFile("main"));
    EXPECT_EQ(Read("\xD0\xD0.xml"), "<UIWindow/>\n");
    EXPECT_EQ(Read("\xD5\\/\xC9\xEE.txt"), "deep");
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

// In GBK 乚, 俔 and 沒 end in "]" and 乕 in "[", which would end a long string or comment early, or nest in one.
// Each text still reads as its GBK form, on its own lines, also in a file of CR LF; so do a quoted string with an
// escaped character that ends in a backslash, and one with the euro sign, which is one byte, before an escape.
TEST_F(Packer, EveryTextReadsInTheGameAsItsGbkFormOnItsLines) {
    source.Write("scripts/long.lua",
                 "--[[乚]] LONG = [[x乚]]\n"
                 "BRACKET = [[沒]--]]\n"
                 "NESTED = [[乕[x]]\n"
                 "--[==[\n俔\n乚==]==] LEVELED = [==[乚]=]]==]\n"
                 "TALL = [[\n俔\n]] ESCAPED, EURO = '\\誠', '€\\n'\n"
                 "error('after')\n");
    source.Write("scripts/crlf.lua", "--[[\r\n乚]]\r\nCRLF = [[\r\nx乚\r\n乚]]\r\nerror('after')\r\n");
    Launch();
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    scripts.Init();
    EXPECT_FALSE(scripts.DoFile("long"));
    EXPECT_TRUE(scripts.DoString("assert(LONG == 'x\\129\\93' and BRACKET == '\\155\\93]--')"));
    EXPECT_TRUE(scripts.DoString("assert(NESTED == '\\129\\91[x' and LEVELED == '\\129\\93]=]')"));
    EXPECT_TRUE(scripts.DoString("assert(TALL == '\\130\\93\\n' and ESCAPED == '\\213\\92' and EURO == '\\128\\n')"));
    EXPECT_FALSE(scripts.DoFile("crlf"));
    EXPECT_TRUE(scripts.DoString("assert(CRLF == 'x\\129\\93\\n\\129\\93')"));

    std::vector<std::string> errors;
    for (const engine::MessageBox& box : TakeBoxes()) errors.push_back(box.text);
    EXPECT_THAT(errors, testing::ElementsAre(testing::EndsWith("]:10: after"), testing::EndsWith("]:6: after")));
}

// A require inside a function is made once the modules have loaded, so they may require each other there.
TEST_F(Packer, ModulesThatRequireEachOtherInsideFunctionsLoad) {
    source.Write("files/a.lua", "local a = {}\nfunction a.b() return require 'b' end\nreturn a\n");
    source.Write("files/b.lua", "return {a = require 'a'}\n");
    source.Write("scripts/main.lua", "assert(require('a').b().a == require 'a')\n");
    Launch();
    CScriptSystem::SharedManager()->Init();
    EXPECT_TRUE(CScriptSystem::SharedManager()->DoFile("main"));
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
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

// The library reads no column of baseattr.tsv, so that the tests may give it any columns.
TEST_F(Packer, EveryFaultOfEveryTableIsNamedAndNothingIsWritten) {
    source.Write("tables/baseattr.tsv",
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
    const std::string unread = source.Path("tables/baseattr.tsv");
    const std::vector<std::string> unreadFaults = {
        unread + ":5: column 2 (quality) is \"abc\", not an integer; the game reads 0",
        unread + ":7: field 5 (\"extra\") has no column; the last is column 3",
        unread + ":8: only 3 of 4 fields",
        unread +
            ":10: has 6 fields where the table has 4 columns, so a tab inside a cell has moved every field after "
            "it, or the row ends in a tab too many; the first cell that may hold it is column 1 (name), and the game "
            "drops fields 4 to 5",
        unread + ":11: id 1 is also on line 4",
    };
    EXPECT_EQ(faults(), unreadFaults);

    source.Write("tables/str.tsv", "##id\tkey\ttext\nINT\tSTRING\tSTRING\n一\tk\tt\n");
    std::vector<std::string> allFaults = unreadFaults;
    allFaults.push_back(source.Path("tables/str.tsv") +
                        ":3: column 0 (id) is \"一\", not an integer; the game reads 0");
    EXPECT_EQ(faults(), allFaults);
    EXPECT_FALSE(FileExists(archive));
}

// What a spreadsheet writes: any line ends, empty cells, and tabs up to its last column or, on every row, past it.
TEST_F(Packer, ATableThatTheGameReadsAsWrittenPacks) {
    const char* const tables[] = {
        "##id\ta\tb\r\nINT\tINT\tSTRING\r\n1\t2\t\t\t\r\n2\t\t\t\t\r\n",
        "##id\n\rINT\n\r1\n\r\n\r2\n\r",
        "id\tname\rINT\tSTRING\r\r\r-7\tx",
        "##id\ta\tf\nINT\tINT\tFLOAT\n0012\t-2147483648\t-1.5e-3\n\t\t0.5\n",
        "##id\ta\nINT\tSTRING\n1\tx\n# more columns\nINT\n2\tx\t3\n",
    };
    for (const char* table : tables) {
        const TempDir game;
        WriteSmallestGame(game);
        game.Write("tables/baseattr.tsv", table);
        EXPECT_NO_THROW(pack::PackGame(game.Path(), home.Path("app.zip"))) << testing::PrintToString(table);
    }
}

TEST_F(Packer, AFaultIsNamedAndTheOldArchiveStays) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"tables/cards.tsv", "##id\nINT\n1\n# note\n2\n",
         "tables/cards.tsv:5: column 1 is typed \"2\", which is not INT"},
        {"tables/cardlevelup.tsv", "##id\tn\nINT\tINT\n1\t12abc\n",
         "tables/cardlevelup.tsv:3: column 1 (n) is \"12abc\", not an"},
        {"tables/cards.tsv", "##id\nINT\n3.5\n",
         "tables/cards.tsv:3: column 0 (id) is \"3.5\", not an integer; the game reads 3"},
        {"tables/cards.tsv", "##id\nINT\n3000000000\n",
         "tables/cards.tsv:3: column 0 (id) is \"3000000000\", out of the range of an integer"},
        {"tables/cardlevelup.tsv", "##id\tf\nINT\tFLOAT\n1\t1.5x\n",
         "tables/cardlevelup.tsv:3: column 1 (f) is \"1.5x\", not a number; the game reads 1.5"},
        {"tables/cards.tsv", "##id\nINT\n7\n007\n", "tables/cards.tsv:4: id 7 is also on line 3"},
        {"tables/cards.tsv", "##id\nSTRING\n😀\n",
         "tables/cards.tsv:3: column 0 (id) holds \"😀\" (U+1F600), a character that GBK lacks"},
        {"tables/crads.tsv", "", "tables/crads.tsv: the game has no table"},
        {"scripts/main.lua", "x = 1\ny = = 2\n", "scripts/main.lua:2: unexpected symbol"},
        {"files/empty.txt", "", "files/empty.txt: a package cannot hold an empty file"},
        {"assets/data.dat", "x", "assets/data.dat: File already exists"},
    };
    for (const auto& [name, content, complaint] : cases) {
        const TempDir game;
        WriteSmallestGame(game);
        game.Write(name, content);
        const auto pack = [&] { pack::PackGame(game.Path(), home.Write("app.zip", "old")); };
        EXPECT_THAT(pack, testing::ThrowsMessage<pack::PackError>(HasSubstr(complaint)));
        EXPECT_EQ(home.Read("app.zip"), "old");
    }
}

constexpr char kWindowColumns[] = "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n";
constexpr char kNoWindows[] = "tables/ui.tsv: missing; it lists the game's windows, and without it the game has none";
constexpr char kNoLogo[] =
    "assets/logo.jpg: missing; the game shows it at every start on any screen but a 16:9 one, and without it a box "
    "that covers the first window";
constexpr char kNoTallLogo[] =
    "assets/Default-568h@2x.png: missing; the game shows it at every start on a 16:9 screen, and without it a box "
    "that covers the first window";
// What follows the type's name in the fault of a node of a type that no widget has.
constexpr char kNoWidgetType[] =
    "\" is no type of widget, so the game leaves out this node and all in it; the types are UICustom, UITexture, "
    "UISpriteButton, UIText, UIList, UISkeleton, UIEffect, UIActionBtn, UINotePad, UIFloatPad, UISliderBar";

// The faults of a pack, each without the folder's path; none when it packs.
std::vector<std::string> FaultsOfPack(const TempDir& game, const std::string& archive) {
    try {
        pack::PackGame(game.Path(), archive);
    } catch (const pack::PackError& error) {
        std::vector<std::string> faults = error.faults;
        for (std::string& fault : faults) {
            if (fault.starts_with(game.Path())) fault.erase(0, game.Path().size());
        }
        return faults;
    }
    return {};
}

using Files = std::vector<std::pair<std::string, std::string>>;

// A module of more constants than a function of Lua holds.
std::string ModuleOfManyConstants() {
    constexpr int kConstants = 300'000;
    std::string module = "return {";
    for (int constant = 0; constant < kConstants; ++constant) module += std::to_string(constant) + ",";
    return module + "}\n";
}

// A module of 40,000 assignments, just short of the size above which a compile takes memory as Lua does, and whose
// code, two instructions a line, outgrows the blocks that a smaller compile takes its memory from; then a fault.
constexpr int kAssignments = 40'000;
std::string ModuleOfManyAssignments() {
    std::string module;
    for (int line = 0; line < kAssignments; ++line) module += "x = 1\n";
    return module + "y = = 2\n";
}

// Each case is written over the smallest game, or into an empty folder without it.
TEST_F(Packer, AnAppThatWouldFailToStartIsRefusedAndTheOldArchiveAndListStay) {
    const std::string window = kWindowColumns;
    const struct {
        bool onSmallestGame;
        Files files;
        std::vector<std::string> faults;
    } kCases[] = {
        {false, {}, {kNoLogo, kNoTallLogo, kNoWindows}},
        {false,
         {{"scripts/Window.lua", "x = 1\n"}, {"files/Window.xml", "<UIWindow/>"}, {"tables/cards.tsv", "##id\nINT\n"}},
         {kNoLogo, kNoTallLogo, kNoWindows}},
        // The file of another case says which one the packer reads; that this one is missing follows from it.
        {false,
         {{"tables/UI.tsv", "##id\nINT\n"}},
         {"tables/UI.tsv: the game has no table of this name, where case counts; the packer reads tables/ui.tsv",
          kNoLogo, kNoTallLogo}},
        {true,
         {{"tables/ui.tsv", window + "1\tWindow.xml\tWindow.xml\tWindow\n\n14\tWindow.xml\tWindow.xml\tWell\n"}},
         {"tables/ui.tsv:5: window 14 names the script \"Well\", but there is no \"scripts/Well.lua\""}},
        {true,
         {{"tables/ui.tsv", window + "7\tWindow.xml\tWide.xml\tWindow\n8\tGone.xml\tGone.xml\tWindow\n"}},
         {"tables/ui.tsv:3: window 7 names the layout \"Wide.xml\", which files/ lacks",
          "tables/ui.tsv:4: window 8 names the layout \"Gone.xml\", which files/ lacks"}},
        {true,
         {{"tables/ui.tsv", window + "1\tWindow.xml\tWindow.xml\t\n"}},
         {"tables/ui.tsv:3: window 1 names no script; the game runs one for each window with a layout"}},
        {true,
         {{"tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\tWindow\n2\tGreeting\n3\t\n"}},
         {"tables/logicScript.tsv:4: row 2 names the script \"Greeting\", but there is no \"scripts/Greeting.lua\"",
          "tables/logicScript.tsv:5: row 3 names no script; the game runs one for every row"}},
        {true,
         {{"scripts/Home.lua", "-- require 'x'\nlocal text = [[\nrequire 'y']]\nlocal Window = require \"windowz\"\n"}},
         {"scripts/Home.lua:4: require \"windowz\" finds no \"files/windowz.lua\""}},
        // The game loads no module from a path on the device, though dofile reads one.
        {true,
         {{"scripts/Home.lua", "if debug then dofile '/sdcard/debug.lua' require '/sdcard/tools' end\n"}},
         {"scripts/Home.lua:1: require \"/sdcard/tools\" names a path on the device, from which the game loads no "
          "module; require finds a module in files/"}},
        // A comment ends at its line, also where lines end in CR alone.
        {true,
         {{"scripts/Home.lua", "-- a comment\rrequire 'gone'\r"}},
         {"scripts/Home.lua:2: require \"gone\" finds no \"files/gone.lua\""}},
        {true,
         {{"files/window.lua", "local base = require('base')\nreturn {}\n"}},
         {"files/window.lua:1: require \"base\" finds no \"files/base.lua\""}},
        // A local of the name counts in its block, after its name; in another branch of an if, it is gone.
        {true,
         {{"scripts/Home.lua",
           "do local require = print end\nrequire 'a'\n"
           "local function f(require) return require 'b' end\nrequire 'c'\n"
           "if f then local require = print else require 'd' end\n"
           "for require in f do end\nrequire 'e'\n"}},
         {"scripts/Home.lua:2: require \"a\" finds no \"files/a.lua\"",
          "scripts/Home.lua:4: require \"c\" finds no \"files/c.lua\"",
          "scripts/Home.lua:5: require \"d\" finds no \"files/d.lua\"",
          "scripts/Home.lua:7: require \"e\" finds no \"files/e.lua\""}},
        // A local is gone after an elseif too, and a name that begins as a keyword opens and closes no block; lines
        // are counted over a long comment, where CR LF and LF CR are each one break.
        {true,
         {{"scripts/Home.lua",
           "--[[ one\r\ntwo\n\r]] do local require = print; endless = 1; require 'a' end\r\n"
           "if f then local require = print elseif f then require 'b' end\n"}},
         {"scripts/Home.lua:4: require \"b\" finds no \"files/b.lua\""}},
        // The game asks for every file by its name in GBK, and for a table by its name as written.
        {true,
         {{"files/icon😀.png", "x"}, {"scripts/\xFF.lua", "x = 1\n"}},
         {"scripts/\xFF.lua: the name is not UTF-8; the game asks for every file by its name in GBK",
          "files/icon😀.png: the name holds \"😀\" (U+1F600), a character that GBK lacks; the game asks for every "
          "file by its name in GBK"}},
        {true,
         {{"tables/str.TSV", "##id\nINT\n"}, {"tables/UI.tsv", "##id\nINT\n"}},
         {"tables/UI.tsv: the game has no table of this name, where case counts; the packer reads tables/ui.tsv",
          "tables/str.TSV: the game has no table of this name, where case counts; the packer reads tables/str.tsv"}},
        // The game reads a layout by its whole name, but names its window by the text after its last backslash.
        {true,
         {{"tables/ui.tsv", window + "1\t誠/主.xml\t誠.xml\tWindow\n"},
          {"files/誠/主.xml", "<plist/>"},
          {"files/誠.xml", "<UIWindow/>"}},
         {"tables/ui.tsv:3: window 1 names the layout \"誠/主.xml\", which is none: its root element is plist, not "
          "UIWindow",
          "tables/ui.tsv:3: window 1 names the layout \"誠.xml\", which the game takes for none: it names a window by "
          "the text after the last slash or backslash, and in GBK a character of it ends in a backslash"}},
        {true,
         {{"scripts/Home.lua", "dofile('window.lua')\n"}, {"files/window.lua", "return {}\n"}},
         {"scripts/Home.lua:1: dofile \"window.lua\" reads the device's own disk, where no file of the app lies; "
          "require finds a module in files/"}},
        // A long string names a module as a quoted one does, without the line break after its opening.
        {true,
         {{"scripts/Home.lua", "local f = loadfile 'window.lua'\nlocal m = require [==[\nnosuch]==]\n"},
          {"files/window.lua", "return {}\n"}},
         {"scripts/Home.lua:1: loadfile \"window.lua\" reads the device's own disk, where no file of the app lies; "
          "require finds a module in files/",
          "scripts/Home.lua:2: require \"nosuch\" finds no \"files/nosuch.lua\""}},
        {true,
         {{"tables/baseattr.tsv", "##id\tprice\nINT\tFLOAT\n1\tnan\n2\t-INF\n3\tInfinity\n4\t1e999\n5\t1.5\n"}},
         {"tables/baseattr.tsv:3: column 1 (price) is \"nan\", not a number; the game reads nan",
          "tables/baseattr.tsv:4: column 1 (price) is \"-INF\", not a number; the game reads -inf",
          "tables/baseattr.tsv:5: column 1 (price) is \"Infinity\", not a number; the game reads inf",
          "tables/baseattr.tsv:6: column 1 (price) is \"1e999\", out of the range of a number (1.4e-45 to 3.4e+38 in "
          "size, or 0); the game reads inf"}},
        {true,
         {{"scripts/two\twords.lua", "x = 1\n"}},
         {"scripts/two\twords.lua: a script's name may not hold a tab or line break"}},
        {true,
         {{"tables/baseattr.tsv", "##id\tname\tprice\t\t\nINT\tSTRING\n1\tx\n"}},
         {"tables/baseattr.tsv:2: line 1 names 3 columns, but this line gives 2 types"}},
        {true,
         {{"tables/baseattr.tsv", "##id\tname\nINT\tSTRING\n1\tx\n##\tmore\nINT\tINT\tINT\n"}},
         {"tables/baseattr.tsv:5: line 4 names 2 columns, but this line gives 3 types"}},
        {true,
         {{"tables/baseattr.tsv", "##id\tmerit\tf\nINT\tINT\tFLOAT\n1\t99999999999\t1e-50\n2\t-2147483649\t-3.5e38\n"}},
         {"tables/baseattr.tsv:3: column 1 (merit) is \"99999999999\", out of the range of an integer (-2147483648 to "
          "2147483647); the game reads 2147483647",
          "tables/baseattr.tsv:3: column 2 (f) is \"1e-50\", out of the range of a number (1.4e-45 to 3.4e+38 in size, "
          "or 0); the game reads 0",
          "tables/baseattr.tsv:4: column 1 (merit) is \"-2147483649\", out of the range of an integer (-2147483648 to "
          "2147483647); the game reads -2147483648",
          "tables/baseattr.tsv:4: column 2 (f) is \"-3.5e38\", out of the range of a number (1.4e-45 to 3.4e+38 in "
          "size, or 0); the game reads -inf"}},
        // Every fault in the text, each in its column; a character that GBK lacks is named.
        {true,
         {{"tables/baseattr.tsv", "##id\tname\tn\nINT\tSTRING\tINT\n1\t中😀\t\xFF\n2\tok\t3\t\xC3\n# 😀\n"}},
         {"tables/baseattr.tsv:3: column 1 (name) holds \"😀\" (U+1F600), a character that GBK lacks",
          "tables/baseattr.tsv:3: column 2 (n) is not UTF-8", "tables/baseattr.tsv:4: column 3 is not UTF-8",
          "tables/baseattr.tsv:4: field 3 has no column; the last is column 2",
          "tables/baseattr.tsv:5: the line holds \"😀\" (U+1F600), a character that GBK lacks"}},
        {true,
         {{"scripts/Home.lua", "x = 1\ny = '😀'\n"}},
         {"scripts/Home.lua:2: the line holds \"😀\" (U+1F600), a character that GBK lacks"}},
        // A stray byte in UTF-8 is named at its line, and a file saved in GBK once.
        {true, {{"scripts/Home.lua", "x = '中'\n\ny = '\xE4\xB8'\n"}}, {"scripts/Home.lua:3: the line is not UTF-8"}},
        {true,
         {{"scripts/Home.lua",
           ConvertText("-- 主窗口\nlocal title = '服务器没有回应'\nprint(title)\n", Encoding::Utf8, Encoding::Gbk)
               .text}},
         {"scripts/Home.lua: is not UTF-8 but reads as GBK; save it as UTF-8"}},
        // Lines end as Lua ends them, at a lone CR too.
        {true,
         {{"scripts/Home.lua", "x = '中'\ry = 2\r\nz = '\xE4\xB8'\n"}},
         {"scripts/Home.lua:3: the line is not UTF-8"}},
        // A module is read as a script is.
        {true,
         {{"files/texts.lua", "return {\n    hello = '😀',\n}\n"}},
         {"files/texts.lua:2: the line holds \"😀\" (U+1F600), a character that GBK lacks"}},
        {true, {{"files/texts.lua", "x = '\xFF'\n"}}, {"files/texts.lua:1: the line is not UTF-8"}},
        {true,
         {{"files/texts.lua", ConvertText("return {\n    hello = '你好',\n}\n", Encoding::Utf8, Encoding::Gbk).text}},
         {"files/texts.lua: is not UTF-8 but reads as GBK; save it as UTF-8"}},
        // Saved in UTF-16, with the mark that editors put first, of either byte order.
        {true,
         {{"tables/str.tsv", std::string("\xFF\xFE#\0#\0i\0d\0\n\0I\0N\0T\0\n\0", 20)},
          {"files/texts.lua", std::string("\xFE\xFF\0x\0=\0", 7) + "1"}},
         {"tables/str.tsv: is UTF-16, not UTF-8; save it as UTF-8",
          "files/texts.lua: is UTF-16, not UTF-8; save it as UTF-8"}},
        {true,
         {{"files/texts.lua", "return {\n    hello = 'x',,\n}\n"}},
         {"files/texts.lua:2: unexpected symbol near ','"}},
        // A character outside ASCII, outside any string, is quoted whole, as quotes pasted from a web page are; the
        // first bytes of — and ‘ are those of “.
        {true,
         {{"files/texts.lua", "local s = \"—\"\n\n-- ‘\nlocal x = “hello”\n"}},
         {"files/texts.lua:4: unexpected symbol near '“'"}},
        // The text near the fault is cut short where it is long, as a string left open on a long line.
        {true,
         {{"files/texts.lua", "x = \"" + std::string(100, 'y') + "\n"}},
         {"files/texts.lua:1: unfinished string near '\"" + std::string(39, 'y') + "...' (101 characters)"}},
        // A limit of the whole file, which Lua gives without a line.
        {true, {{"files/big.lua", ModuleOfManyConstants()}}, {"files/big.lua: constant table overflow"}},
        {true,
         {{"files/big.lua", ModuleOfManyAssignments()}},
         {"files/big.lua:" + std::to_string(kAssignments + 1) + ": unexpected symbol near '='"}},
        // Brackets that Lua does not read as written are refused, though their GBK form would load.
        {true,
         {{"scripts/Home.lua", "f [[\n沒][[y]]\n"}},
         {"scripts/Home.lua:2: nesting of [[...]] is deprecated near '['"}},
        {true, {{"files/texts.lua", "x = [[\n沒]--\n"}}, {"files/texts.lua:3: unfinished long string near '<eof>'"}},
        // A duplicate id leaves the rest of its row checked; a broken line of types leaves the rows unknown.
        {true,
         {{"tables/ui.tsv", window + "1\tWindow.xml\tWindow.xml\tWindow\n1\tGone.xml\tGone.xml\tGone\n"}},
         {"tables/ui.tsv:4: id 1 is also on line 3",
          "tables/ui.tsv:4: window 1 names the layout \"Gone.xml\", which files/ lacks",
          "tables/ui.tsv:4: window 1 names the script \"Gone\", but there is no \"scripts/Gone.lua\""}},
        {true,
         {{"tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\tWindow\n1\tGreeting\n"}},
         {"tables/logicScript.tsv:4: id 1 is also on line 3",
          "tables/logicScript.tsv:4: row 1 names the script \"Greeting\", but there is no \"scripts/Greeting.lua\""}},
        // A row whose id is out of range is named by the id that it writes, not by the one that the game reads.
        {true,
         {{"tables/ui.tsv", window + "1\tWindow.xml\tWindow.xml\tWindow\n99999999999\tGone.xml\tGone.xml\tWindow\n"},
          {"tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n-3000000000\tGreeting\n"}},
         {"tables/logicScript.tsv:3: column 0 (id) is \"-3000000000\", out of the range of an integer (-2147483648 "
          "to 2147483647); the game reads -2147483648",
          "tables/logicScript.tsv:3: row -3000000000 names the script \"Greeting\", but there is no "
          "\"scripts/Greeting.lua\"",
          "tables/ui.tsv:4: column 0 (id) is \"99999999999\", out of the range of an integer (-2147483648 to "
          "2147483647); the game reads 2147483647",
          "tables/ui.tsv:4: window 99999999999 names the layout \"Gone.xml\", which files/ lacks"}},
        // The lines of a file come in its order, whichever check finds them, and those of the file as a whole first.
        {true,
         {{"tables/ui.tsv", window + "1\tGone.xml\tGone.xml\tWindow\n2\tWindow.xml\tWindow.xml\tWindow\nx\tWindow."
                                     "xml\tWindow.xml\tWindow\n"}},
         {"tables/ui.tsv:3: window 1 names the layout \"Gone.xml\", which files/ lacks",
          "tables/ui.tsv:5: column 0 (id) is \"x\", not an integer; the game reads 0"}},
        {true,
         {{"files/a.lua", "require 'a'\nrequire 'gone'\n"}},
         {"files/a.lua:1: require \"a\" at load makes a loop that the game cannot load; a require inside a function "
          "waits until the function is called",
          "files/a.lua:2: require \"gone\" finds no \"files/gone.lua\""}},
        {true,
         {{"tables/ui.tsv", "##id\tlayout\tscript\nINT\tSTRNG\tSTRING\n1\tGone.xml\tGone\n"}},
         {"tables/ui.tsv:2: column 1 (layout) is typed \"STRNG\", which is not INT, FLOAT or STRING (types follow "
          "every "
          "line that begins with #)"}},
        // The game's reader ends at the parser's fault, and leaves out a node of an unknown type, named or not.
        {true,
         {{"files/Window.xml", "<UIWindow PlatformSize=\"w:640 h:960\">\n  <UINode Type=\"UIText\" Name=\"title\">\n"}},
         {"files/Window.xml:3: Premature end of data in tag UINode line 2"}},
        {true,
         {{"files/Window.xml",
           "<UIWindow>\n<UINode Type=\"UITxt\" Name=\"title\">\n<UINode Type=\"UIText\" Name=\"in\"/>\n</UINode>\n"
           "<UINode Type=\"UIText\" Name=\"next\"/>\n<UINode\n  Type=\"uitext\" Name=\"last\"/>\n</UIWindow>\n"},
          {"files/item/Row.xml", "<UIWindow><UINode Type=\"\"/></UIWindow>"}},
         {"files/Window.xml:2: \"UITxt" + std::string(kNoWidgetType),
          "files/Window.xml:7: \"uitext" + std::string(kNoWidgetType),
          "files/item/Row.xml:1: \"" + std::string(kNoWidgetType)}},
        // A window's layout must be one; an item's file is one by its root; a picture cut short is none either.
        {true,
         {{"tables/ui.tsv", window + "1\tWindow.xml\tWindow.plist\tWindow\n2\tbutton.png\tbutton.png\tWindow\n"},
          {"files/Window.plist", "<plist><dict/></plist>"},
          {"files/button.png", "\x89PNG\r\n"}},
         {"files/button.png: the game cannot decode this picture (it says \"Cannot decode button.png\"): it is cut "
          "short or damaged; save it again",
          "files/button.png:1: Start tag expected, '<' not found",
          "tables/ui.tsv:3: window 1 names the layout \"Window.plist\", which is none: its root element is plist, not "
          "UIWindow",
          "tables/ui.tsv:4: window 2 names the layout \"button.png\", in which the game's reader finds no root "
          "element"}},
        // A fault before the root element, such as a declaration that the game refuses, leaves the reader without one.
        {true,
         {{"files/Window.xml", "<!DOCTYPE UIWindow [\n<!ENTITY e \"x\">\n]>\n<UIWindow/>\n"}},
         {"tables/ui.tsv:3: window 1 names the layout \"Window.xml\", in which the game's reader finds no root element",
          "files/Window.xml:2: entity declarations are not allowed"}},
        // A field past the last column is named as such, also when it is no text.
        {true,
         {{"tables/baseattr.tsv", "##id\tn\nINT\tINT\n1\t2\t\xFF\n2\t3\t\t\xF0\x9F\x98\x80\n"}},
         {"tables/baseattr.tsv:3: column 2 is not UTF-8",
          "tables/baseattr.tsv:3: field 2 has no column; the last is column 1",
          "tables/baseattr.tsv:4: column 3 holds \"😀\" (U+1F600), a character that GBK lacks",
          "tables/baseattr.tsv:4: field 3 has no column; the last is column 1"}},
    };
    for (const auto& [onSmallestGame, files, faults] : kCases) {
        const TempDir game;
        if (onSmallestGame) WriteSmallestGame(game);
        for (const auto& [name, content] : files) game.Write(name, content);
        SCOPED_TRACE(files.empty() ? "an empty folder" : files.back().first);
        home.Write("app.zip.names", "old names");
        EXPECT_EQ(FaultsOfPack(game, home.Write("app.zip", "old")), faults);
        EXPECT_EQ(home.Read("app.zip"), "old");
        EXPECT_EQ(home.Read("app.zip.names"), "old names");
    }
}

// A loop is named once, from the first of its modules, by the first require of each step; the library of a name
// comes before a module of that name.
TEST_F(Packer, ModulesThatRequireEachOtherAsTheyLoadAreRefused) {
    const std::string loop =
        " a loop that the game cannot load; a require inside a function waits until the function "
        "is called";
    const struct {
        Files files;
        std::vector<std::string> faults;
    } kCases[] = {
        {{{"files/a.lua", "local function f()\n  if f then return require 'b' end\nend\nlocal b = require 'b'\n"},
          {"files/b.lua", "-- b\n\nlocal a = require('a')\nrequire 'a'\nreturn {}\n"},
          {"scripts/Window.lua", "require 'a'\n"}},
         {"files/a.lua:4: require \"b\" at load, and files/b.lua:3: require \"a\" at load, make" + loop}},
        {{{"files/a.lua", "if not loaded then\n  require 'A'\nend\n"}},
         {"files/a.lua:2: require \"A\" at load makes" + loop}},
        {{{"files/誠.lua", "require '誠'\n"}}, {"files/誠.lua:1: require \"誠\" at load makes" + loop}},
        {{{"files/a.lua", "for i = 1, 2 do require 'ui.base' end\n"},
          {"files/ui.base.lua", "while true do\n  require 'ui/x'\n  break\nend\n"},
          {"files/ui/x.lua", "repeat local a = require 'a' until a\n"}},
         {"files/a.lua:1: require \"ui.base\" at load, files/ui.base.lua:2: require \"ui/x\" at load, and "
          "files/ui/x.lua:1: require \"a\" at load, make" +
          loop}},
        {{{"files/a.lua", "require 'b'\nrequire 'c'\n"},
          {"files/b.lua", "require 'a'\n"},
          {"files/c.lua", "do require 'a' end\n"}},
         {"files/a.lua:1: require \"b\" at load, and files/b.lua:1: require \"a\" at load, make" + loop,
          "files/a.lua:2: require \"c\" at load, and files/c.lua:1: require \"a\" at load, make" + loop}},
        {{{"files/a.lua",
           "local function later() return require 'b' end\nlocal M = {}\nfunction M.f() require 'b' end\n"
           "M.g = function() if M then require 'b' end end\nreturn M\n"},
          {"files/b.lua", "return require 'a'\n"},
          {"files/string.lua", "return require 'string'\n"}},
         {}},
    };
    for (const auto& [files, faults] : kCases) {
        const TempDir game;
        WriteSmallestGame(game);
        for (const auto& [name, content] : files) game.Write(name, content);
        SCOPED_TRACE(files.front().second);
        std::vector<std::string> named = FaultsOfPack(game, home.Path("app.zip"));
        // Each step names its file.
        for (std::string& fault : named) {
            for (size_t at; (at = fault.find(game.Path())) != std::string::npos;) fault.erase(at, game.Path().size());
        }
        EXPECT_EQ(named, faults);
    }
}

// What the game finds: a layout in another case or among the assets, a module in files/ or a library that Lua has
// loaded, and nothing for a row without layouts, a computed name, a name in a comment, string or field, or a dofile of
// a path on the device's disk. What it reads as written: a layout with properties that no widget has and a repeated
// attribute, of which the first counts, and other files, whatever they hold, that no window names.
TEST_F(Packer, WhatTheGameFindsPacks) {
    const std::string window = kWindowColumns;
    const Files kCases[] = {
        {{"files/Window.xml",
          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<UIWindow PlatformSize=\"w:640 h:960\" Editor=\"2\">\n"
          "<UINode Type=\"UIText\" Name=\"a\" Name=\"b\"><Property Name=\"Colour\" Value=\"x\"/></UINode></UIWindow>"},
         {"files/sparks.plist", "<plist><dict><key>UITxt</key><string/></dict></plist>"},
         {"files/set.xml", "<TextureSet><UINode Type=\"UITxt\"/></TextureSet>"},
         {"files/button.png", PngOf({"R"})}},
        {{"tables/ui.tsv", window + "1\tWINDOW.XML\tui/Wide.xml\tWindow\n2\t\t\t\n3\tLate.xml\tLate.xml\tWindow\n"},
         {"files/ui/Wide.xml", "<UIWindow/>"},
         {"assets/Late.xml", "<UIWindow/>"}},
        {{"tables/logicScript.tsv", "##id\tscript\nINT\tSTRING\n1\tsub/Deep\n"}, {"scripts/sub/Deep.lua", "x = 1\n"}},
        {{"scripts/Home.lua",
          "local a, b = require 'string', require('window')\n"
          "local c = require \"sub.mod\" .. require [[\nwindow]]\n"
          "local d = require('a' .. c) or require(c) or M.require 'x' or M:require 'y'\n"
          "local e = c..require \"extra\"\n"
          "--[==[ require 'x' ]==] -- dofile 'y'\n"
          "local f = \"require 'x'\" .. 'dofile(\"y\")' .. [=[\nrequire 'z']=]\n"
          "local function g(dofile) return dofile end\n"
          "if debug then dofile '/sdcard/debug.lua' end\n"},
         {"files/window.lua", "return {}\n"},
         {"files/sub.mod.lua", "return {}\n"},
         {"assets/extra.lua", "return {}\n"}},
        // Names in GBK, one of whose characters ends in a backslash there.
        {{"tables/ui.tsv", window + "1\t主.xml\t誠/主.xml\tWindow\n"},
         {"files/主.xml", "<UIWindow/>"},
         {"files/誠/主.xml", "<UIWindow/>"},
         {"scripts/Home.lua", "local a = require \"誠\"\n"},
         {"files/誠.lua", "return require '主'\n"},
         {"files/主.lua", "return {}\n"}},
        // A local of the name is not the game's function.
        {{"scripts/Home.lua",
          "local require = function(n) return n end\nrequire \"nothere\"\n"
          "local function dofile(n) return n end\ndofile 'x.lua'\n"
          "local function load(loadfile, ...) return loadfile 'x.lua' end\n"
          "for _, loadfile in ipairs {} do loadfile 'y.lua' end\n"
          "if x then local a, require = 1, print\nrequire 'z' else local b end\n"}},
    };
    for (const Files& files : kCases) {
        const TempDir game;
        WriteSmallestGame(game);
        for (const auto& [name, content] : files) game.Write(name, content);
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), std::vector<std::string>()) << files.front().first;
    }
}

TEST_F(Packer, FaultsOfEveryKindComeOutInOneRun) {
    source.Write("tables/baseattr.tsv", "##id\tprice\nINT\tFLOAT\n1\tinf\n");
    source.Write("tables/ui.tsv", std::string(kWindowColumns) +
                                      "1\tWindow.xml\tWindow.xml\tWindow\n"
                                      "2\tGone.xml\tGone.xml\tWindow\n"
                                      "3\tWindow.xml\tWindow.xml\tBroken\n");
    source.Write("scripts/Broken.lua", "x = = 1\n");
    source.Write("scripts/Uses.lua", "local gone = require 'gone'\n");
    source.Write("files/empty.txt", "");
    source.Write("files/Item.xml", "<UIWindow><UINode Type=\"UIButton\"/></UIWindow>");
    ASSERT_TRUE(RemoveFile(source.Path("assets/logo.jpg")));
    const std::vector<std::string> expected = {
        "tables/baseattr.tsv:3: column 1 (price) is \"inf\", not a number; the game reads inf",
        "scripts/Broken.lua:1: unexpected symbol near '='",
        "files/Item.xml:1: \"UIButton" + std::string(kNoWidgetType),
        "files/empty.txt: a package cannot hold an empty file",
        kNoLogo,
        "tables/ui.tsv:4: window 2 names the layout \"Gone.xml\", which files/ lacks",
        "scripts/Uses.lua:1: require \"gone\" finds no \"files/gone.lua\"",
    };
    EXPECT_EQ(FaultsOfPack(source, archive), expected);
    EXPECT_FALSE(FileExists(archive));
    EXPECT_FALSE(FileExists(ScriptNamesPath(archive)));
}

// The names are those of the line of "##" above the types, in their places, whether or not the game reads them.
TEST_F(Packer, ACellFaultNamesItsColumnAsTheHeaderGivesIt) {
    const std::pair<const char*, const char*> kCases[] = {
        {"##level\tmerit\nINT\tINT\n1\t50\n2\t3000000000\n",
         "tables/cardlevelup.tsv:4: column 1 (merit) is \"3000000000\", out of the range of an integer (-2147483648 to "
         "2147483647); the game reads 2147483647"},
        {"##id\t\tb\nINT\tINT\tINT\n1\tx\ty\n",
         "tables/cardlevelup.tsv:3: column 1 is \"x\", not an integer; the game reads 0\n"
         "tables/cardlevelup.tsv:3: column 2 (b) is \"y\", not an integer; the game reads 0"},
        {"##id\ta\nINT\tINT\n1\t2\n# more\nINT\n2\t3\tz\n",
         "tables/cardlevelup.tsv:6: column 2 is \"z\", not an integer; the game reads 0"},
        {"##id\ta\nINT\tINT\n1\t2\n##more\nINT\n2\t3\tz\n",
         "tables/cardlevelup.tsv:6: column 2 (more) is \"z\", not an integer; the game reads 0"},
    };
    for (const auto& [table, fault] : kCases) {
        source.Write("tables/cardlevelup.tsv", table);
        std::vector<std::string> faults;
        CMethod::splitString(fault, faults, '\n');
        EXPECT_EQ(FaultsOfPack(source, archive), faults);
    }
}

// The game reads its start logo by its exact name from the archive, before the package is open.
TEST_F(Packer, EachShapeOfScreenHasItsLogo) {
    const struct {
        const char* removed;
        const char* added;
        std::vector<std::string> faults;
    } kCases[] = {
        {"assets/logo.jpg", "files/logo.jpg", {kNoLogo}},
        {"assets/logo.jpg", "assets/Logo.jpg", {kNoLogo}},
        {"assets/Default-568h@2x.png", "assets/Default-568h@2x.jpg", {kNoTallLogo}},
        {"assets/Default-568h@2x.png", "assets/logos/Default-568h@2x.png", {kNoTallLogo}},
    };
    for (const auto& [removed, added, faults] : kCases) {
        SCOPED_TRACE(added);
        const TempDir game;
        WriteSmallestGame(game);
        game.Write(added, game.Read(removed));
        ASSERT_TRUE(RemoveFile(game.Path(removed)));
        EXPECT_EQ(FaultsOfPack(game, home.Write("app.zip", "old")), faults);
        EXPECT_EQ(home.Read("app.zip"), "old");
    }
}

std::string DigestIn(const std::string& luaError) {
    const size_t start = luaError.find("[string \"") + std::string_view("[string \"").size();
    return luaError.substr(start, luaError.find('"', start) - start);
}

TEST_F(Packer, TheNamesListGivesTheScriptThatTheGameRunsUnderADigest) {
    source.Write("scripts/half.lua", "defined = 1\nerror('stop')\n");
    source.Write("scripts/界/面.lua", "error('deep')\n");
    source.Write("files/工具.lua", "return {}\n");
    Launch();
    CScriptSystem& scripts = *CScriptSystem::SharedManager();
    scripts.Init();
    EXPECT_FALSE(scripts.DoFile("half"));
    EXPECT_FALSE(scripts.DoFile(CMethod::utf8_to_mbcs("界/面")));
    std::vector<std::string> digests;
    for (const engine::MessageBox& box : TakeBoxes()) digests.push_back(DigestIn(box.text));

    // The digests are from md5sum, of the names in GBK with ".enc"; a module runs under its name, and other files run
    // not at all.
    EXPECT_EQ(ReadTextFile(archive + ".names"),
              "工具.lua\tfiles/工具.lua\n"
              "D3FE88C155D070511BD0AB1CDF6AD639\tscripts/Window.lua\n"
              "EE9A6F0301D2D94B62A8D2CFCF711893\tscripts/half.lua\n"
              "5C72DA8CBF3A68A99959A2834F780E23\tscripts/界/面.lua\n");
    std::map<std::string, std::string> pathsByDigest;
    for (const ScriptName& name : ParseScriptNames(ReadTextFile(ScriptNamesPath(archive)).value_or("")))
        pathsByDigest[name.chunk] = name.path;
    ASSERT_EQ(digests.size(), 2u);
    EXPECT_EQ(pathsByDigest[digests[0]], "scripts/half.lua");
    EXPECT_EQ(pathsByDigest[digests[1]], "scripts/界/面.lua");
}

TEST_F(Packer, AGameWithoutScriptsHasAnEmptyNamesList) {
    const TempDir game;
    WriteLogos(game);
    game.Write("tables/ui.tsv", kWindowColumns);
    const std::string list = home.Write("app.zip.names", "old names");
    pack::PackGame(game.Path(), home.Path("app.zip"));
    EXPECT_EQ(ReadTextFile(list), "");
}

// Runs the packer on work/game into work/app.zip, with its standard error in work/err; gives its exit status.
int PackWithTheBinary(const TempDir& work, const std::string& keys) {
    const std::string command =
        "cd '" + work.Path() + "' && '" TAVIMOR_PACK "' game app.zip --keys '" + keys + "' 2>err";
    const int result = std::system(command.c_str());
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
}

// What a team meets first, refused by the packer itself in a line that names the file.
TEST_F(Packer, RefusesAGameThatWouldStartBrokenAndKeepsTheOldArchive) {
    ASSERT_TRUE(SaveKeyFile(*InstalledKeys(), home.Path("keys.txt")));
    const struct {
        const char* name;
        const char* content;  // nothing to remove the file
        std::string said;
    } kCases[] = {
        {"files/Window.xml", "<UIWindow PlatformSize=\"w:640 h:960\">\n\n",
         "game/files/Window.xml:3: Premature end of data in tag UIWindow line 1"},
        {"files/Window.xml", "<UIWindow>\n  <UINode Type=\"UITxt\" Name=\"title\"/>\n</UIWindow>\n",
         "game/files/Window.xml:2: \"UITxt" + std::string(kNoWidgetType)},
        {"assets/logo.jpg", nullptr, "game/" + std::string(kNoLogo)},
        // What the library reads of a table, and a module as a script.
        {"tables/str.tsv", "1\tHello\tWorld\n",
         "game/tables/str.tsv: has no line of types, so the game stores none of its rows; below the line of names, "
         "which begins with ##, give each column's type: INT, FLOAT or STRING"},
        {"tables/str.tsv", "##id\tkey\ttext\nINT\tSTRING\tINT\n1\tHello\t3\n",
         "game/tables/str.tsv:2: column 2 (text) is typed INT, but the library reads a text from it, so it reads \"\" "
         "on every row"},
        // Without its id the key stands where the library reads the id, and the text where it reads the key.
        {"tables/str.tsv", "##key\ttext\nSTRING\tSTRING\nHello\tWorld\n",
         "game/tables/str.tsv:1: a column before key is not in the file; key stands at 0, where the library reads it "
         "at "
         "1, so key and every column after it are read one place early"},
        // Said once: the layout that it would be follows from it.
        {"files/Window.xml", "", "game/files/Window.xml: a package cannot hold an empty file"},
        {"files/Title.lua", "function Title_Init()\n    x = = 1\nend\n",
         "game/files/Title.lua:2: unexpected symbol near '='"},
        {"files/Title.lua", "local base = require 'base'\nreturn {}\n",
         "game/files/Title.lua:1: require \"base\" finds no \"files/base.lua\""},
    };
    for (const auto& [name, content, said] : kCases) {
        SCOPED_TRACE(said);
        const TempDir work;
        WriteSmallestGame(work, "game/");
        const std::string path = work.Path("game/" + std::string(name));
        if (content) {
            work.Write("game/" + std::string(name), content);
        } else {
            ASSERT_TRUE(RemoveFile(path));
        }
        work.Write("app.zip", "old");
        EXPECT_EQ(PackWithTheBinary(work, home.Path("keys.txt")), 1);
        EXPECT_EQ(work.Read("err"), "tavimor-pack: " + said + "\n");
        EXPECT_EQ(work.Read("app.zip"), "old");
    }
}

// Anything named as a table that is not a file with content, once links are followed, is refused by its name; it is
// checked before it is opened, so that a FIFO or a device is never read.
TEST_F(Packer, ATableIsReadWholeOrRefused) {
    namespace fs = std::filesystem;
    const std::string table = "tables/str.tsv";
    const struct {
        std::function<void(const TempDir& game, const std::string& table)> make;
        std::string fault;  // none for a table that packs
    } kCases[] = {
        {[](const TempDir& game, const std::string& table) { game.Write(table, ""); },
         ": is empty; a table that is left out is packed empty, but an empty file is refused"},
        {[](const TempDir& game, const std::string& table) { game.Write(table, "\xEF\xBB\xBF"); },
         ": is empty; a table that is left out is packed empty, but an empty file is refused"},
        // Not gone into, or its file would be named as a table of its own.
        {[](const TempDir& game, const std::string& table) { game.Write(table + "/inner.tsv", "##id\nINT\n"); },
         ": is a folder, not a table"},
        {[](const TempDir& game, const std::string& table) { fs::create_symlink("gone.tsv", game.Path(table)); },
         ": is a link to nothing"},
        {[](const TempDir& game, const std::string& table) { ASSERT_EQ(mkfifo(game.Path(table).c_str(), 0600), 0); },
         ": is a FIFO, not a table"},
        {[](const TempDir& game, const std::string& table) { fs::create_symlink("/dev/zero", game.Path(table)); },
         ": is a device, not a table"},
        // The game would cut the text at the NUL.
        {[](const TempDir& game, const std::string& table) {
             using namespace std::string_literals;
             game.Write(table, "##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\tHello\tWor\0ld\n"s);
         },
         ":3: column 2 (text) holds a NUL byte, where the game's reading of it ends"},
        {[](const TempDir& game, const std::string& table) {
             game.Write("files/str.txt", "##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\tk\tt\n");
             fs::create_symlink("../files/str.txt", game.Path(table));
         },
         ""},
    };
    for (const auto& [make, fault] : kCases) {
        SCOPED_TRACE(fault);
        const TempDir game;
        WriteSmallestGame(game);
        make(game, table);
        const std::vector<std::string> expected =
            fault.empty() ? std::vector<std::string>() : std::vector{table + fault};
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), expected);
    }
}

// Makes the entry in place of what the smallest game has there.
std::function<void(const std::string& path)> Replace(std::function<void(const std::string& path)> make) {
    return [make](const std::string& path) {
        std::filesystem::remove_all(path);
        make(path);
    };
}

void WriteFileAt(const std::string& path) { ASSERT_TRUE(ReplaceFile(path, std::string_view("bytes"))); }

// So it is in the other folders: an entry that is no file is named, and never read, rather than left out unsaid.
TEST_F(Packer, AnEntryOfAnotherFolderThatIsNoFileIsRefusedByName) {
    namespace fs = std::filesystem;
    const struct {
        std::string entry;
        std::function<void(const std::string& path)> make;
        std::string fault;
    } kCases[] = {
        {"files/extra.png", [](const std::string& path) { fs::create_symlink("gone.png", path); },
         "is a link to nothing"},
        {"files/shared", [](const std::string& path) { fs::create_symlink("/etc", path); },
         "is a link to a folder, which the packer does not follow"},
        {"files/Sound.ogg", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "is a FIFO, not a file"},
        {"assets/extra.jpg", [](const std::string& path) { fs::create_symlink("/dev/zero", path); },
         "is a device, not a file"},
        {"scripts/Other.lua", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         "is a FIFO, not a script"},
        {"scripts/Other.lua", [](const std::string& path) { fs::create_directory(path); }, "is a folder, not a script"},
        // What the game would miss for it is not said again.
        {"scripts/Window.lua", Replace([](const std::string& path) { fs::create_directory(path); }),
         "is a folder, not a script"},
        {"tables/ui.tsv", Replace([](const std::string& path) { fs::create_directory(path); }),
         "is a folder, not a table"},
        {"tables/ui.tsv", Replace([](const std::string& path) { fs::create_symlink("gone.tsv", path); }),
         "is a link to nothing"},
        {"assets/logo.jpg", Replace([](const std::string& path) { fs::create_directory(path); }),
         "is a folder, not a picture; the game shows it at every start on any screen but a 16:9 one, and without it a "
         "box that covers the first window"},
        // A folder of the game that is none holds files that would be left out unsaid.
        {"files", Replace([](const std::string& path) { WriteFileAt(path); }), "is a file, not a folder"},
        {"tables", Replace([](const std::string& path) { fs::create_symlink("gone", path); }), "is a link to nothing"},
    };
    for (const auto& [entry, make, fault] : kCases) {
        SCOPED_TRACE(entry);
        const TempDir game;
        WriteSmallestGame(game);
        make(game.Path(entry));
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), std::vector{entry + ": " + fault});
    }
}

// The window table with every column that the library reads.
constexpr char kAllWindowColumns[] =
    "##id\tlayout\twideLayout\tscript\tzOrder\tgroup\texclusiveLevel\tmusic\tfreeOnShow\tfreeOnHide\n"
    "INT\tSTRING\tSTRING\tSTRING\tINT\tINT\tINT\tSTRING\tINT\tINT\n"
    "1\tWindow.xml\tWindow.xml\tWindow\t1\t-1\t0\t\t0\t0\n";

// A designer may leave trailing columns empty; the packer says what the game then reads, a line for each table.
TEST_F(Packer, ATableThatStopsBeforeAColumnThatTheLibraryReadsPacksAndIsNamed) {
    ASSERT_TRUE(SaveKeyFile(*InstalledKeys(), home.Path("keys.txt")));
    const struct {
        Files files;
        std::string said;
    } kCases[] = {
        {{}, "tavimor-pack: game/tables/ui.tsv: column 4 (zOrder) is not in the file, so the library reads it as 0\n"},
        {{{"tables/ui.tsv", kAllWindowColumns}, {"tables/str.tsv", "##id\tkey\nINT\tSTRING\n1\tHello\n"}},
         "tavimor-pack: game/tables/str.tsv: column 2 (text) is not in the file, so the library reads it as \"\"\n"},
        // The game reads nothing of a table without rows, nor of one left out, which is packed empty.
        {{{"tables/ui.tsv", kAllWindowColumns}, {"tables/str.tsv", "##id\tkey\nINT\tSTRING\n"}}, ""},
    };
    for (const auto& [files, said] : kCases) {
        SCOPED_TRACE(said);
        const TempDir work;
        WriteSmallestGame(work, "game/");
        for (const auto& [name, content] : files) work.Write("game/" + name, content);
        work.Write("app.zip", "old");
        EXPECT_EQ(PackWithTheBinary(work, home.Path("keys.txt")), 0);
        EXPECT_EQ(work.Read("err"), said);
        EXPECT_NE(work.Read("app.zip"), "old");
    }
}

// What the library reads of a file, each column as the first id that reads it declares it.
std::map<size_t, ColumnSpec> DeclaredColumns(std::string_view file) {
    std::map<size_t, ColumnSpec> columns;
    for (const TableDeclaration& declaration : DeclaredTables()) {
        if (declaration.file != file) continue;
        for (const ColumnSpec& column : declaration.columns.columns) columns.try_emplace(column.position, column);
    }
    return columns;
}

// The first two lines of a table that types each column that the library reads as it reads it, or else as the other
// kind, and the columns between as STRING.
std::string FirstLinesOf(const std::map<size_t, ColumnSpec>& columns, bool asRead) {
    const size_t count = columns.empty() ? 1 : columns.rbegin()->first + 1;
    std::vector<std::string> names(count, "-"), types(count, "STRING");
    names[0] = "id";
    for (const auto& [position, column] : columns) {
        names[position] = column.name;
        const bool isText = column.type == kString;
        types[position] = isText == asRead ? "STRING" : column.type == kFloat ? "FLOAT" : "INT";
    }
    return fmt::format("##{}\n{}\n", fmt::join(names, "\t"), fmt::join(types, "\t"));
}

// Each file's line of types is checked against every column that the library reads of it, under each id that loads
// it; one that two ids read alike is faulted once.
TEST_F(Packer, EveryDeclaredTableIsCheckedAgainstWhatTheLibraryReadsOfIt) {
    std::set<std::string_view> files;
    for (const TableDeclaration& declaration : DeclaredTables()) {
        if (!declaration.file.empty()) files.insert(declaration.file);
    }
    for (const std::string_view file : files) {
        const std::map<size_t, ColumnSpec> columns = DeclaredColumns(file);
        SCOPED_TRACE(file);
        const std::string name = "tables/" + std::string(file) + ".tsv";
        const TempDir game;
        WriteSmallestGame(game);
        game.Write(name, FirstLinesOf(columns, true));
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), std::vector<std::string>());

        std::vector<std::string> faults;
        for (const auto& [position, column] : columns) {
            const bool isText = column.type == kString;
            faults.push_back(fmt::format(
                "{}:2: column {} ({}) is typed {}, but the library reads {} from it, so it reads {} on every row", name,
                position, column.name, isText ? "INT" : "STRING",
                isText                ? "a text"
                : column.type == kInt ? "an integer"
                                      : "a number",
                isText ? "\"\"" : "0"));
        }
        game.Write(name, FirstLinesOf(columns, false));
        EXPECT_THAT(FaultsOfPack(game, home.Path("app.zip")), testing::UnorderedElementsAreArray(faults));
    }
}

// A column left out of the middle of a table, its names line otherwise the declared one, is named with what follows
// from it, and the types that it makes wrong are not.
TEST_F(Packer, AColumnLeftOutOfTheMiddleIsNamed) {
    const std::tuple<std::string_view, std::string_view, const char*> kCases[] = {
        {"cards", "quality",
         "tables/cards.tsv:1: quality (column 12) is not in the file; max_quality stands at 12, where the library "
         "reads "
         "it at 13, so every column from 12 on is read one place early"},
        {"duplicate", "introduction",
         "tables/duplicate.tsv:1: introduction (column 8) is not in the file; nodeIds stands at 8, where the library "
         "reads it at 9, so every column from 8 on is read one place early"},
    };
    for (const auto& [file, leftOut, fault] : kCases) {
        const std::map<size_t, ColumnSpec> columns = DeclaredColumns(file);
        const auto gap = std::ranges::find(columns, leftOut, [](const auto& entry) { return entry.second.name; });
        std::map<size_t, ColumnSpec> shifted;
        for (const auto& [position, column] : columns) {
            if (position != gap->first) shifted.emplace(position < gap->first ? position : position - 1, column);
        }
        const TempDir game;
        WriteSmallestGame(game);
        game.Write("tables/" + std::string(file) + ".tsv", FirstLinesOf(shifted, true));
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), std::vector<std::string>{fault});
    }
}

// The sample's tables, scripts and files, with the logos.
void WriteSample(const TempDir& game) {
    WriteLogos(game);
    for (const char* folder : {"tables", "scripts", "files"})
        std::filesystem::copy(TestFile(std::string("../sample/") + folder), game.Path(folder),
                              std::filesystem::copy_options::recursive);
}

// The sample's names of cards with hpbase and attackbase swapped, and the team's own names in place of the library's
// from the last on, so that `library` of them are the library's.
std::function<void(TableText&)> OwnNamesBut(ptrdiff_t library) {
    return [library](TableText& lines) {
        std::vector<std::string>& names = lines[0];
        std::swap(names[34], names[35]);
        const auto isLibrary = [](const std::string& name) { return name != "-"; };
        for (size_t at = names.size(); at-- > 0 && std::ranges::count_if(names, isLibrary) > library;) {
            if (isLibrary(names[at])) names[at] = "-";
        }
    };
}

// A designer's slip in one of the sample's tables is named by its cause alone, and by none of what follows from it.
TEST_F(Packer, ASlipInATableIsNamedByItsCauseAlone) {
    using Slip = std::function<void(TableText&)>;
    const auto field = [](size_t line, size_t column, std::string text) -> Slip {
        return [=](TableText& lines) { lines[line - 1][column] = text; };
    };
    const std::string longCell(1 << 20, 'x');
    const struct {
        std::string_view table;
        Slip slip;
        std::vector<std::string> said;
    } kCases[] = {
        {"cards",
         [](TableText& lines) {
             std::string& desc = lines[2][2];
             desc.replace(desc.find(' '), 1, "\t");
         },
         {"tables/cards.tsv:3: has 74 fields where the table has 73 columns, so a tab inside a cell has moved every "
          "field after it; the first that no longer fits is column 34 (hpbase): \"10|10|10\" is not a number"}},
        // 420 typed 42<TAB>0: every field fits, so the row reads hpbase 42 and attackbase 0, but the last is empty.
        {"cards",
         field(3, 34, "42\t0"),
         {"tables/cards.tsv:3: has 74 fields where the table has 73 columns, so a tab inside a cell has moved every "
          "field after it, or the row ends in a tab too many; the first cell that may hold it is column 33 "
          "(max_level), and the game drops field 73"}},
        // 1.5 typed 1<TAB>.5 in a row whose every cell is filled.
        {"cards",
         [](TableText& lines) {
             for (size_t column = 0; column < lines[2].size(); ++column) {
                 const std::string& type = lines[1][column];
                 if (lines[2][column].empty()) lines[2][column] = type == "STRING" ? "x" : type == "INT" ? "1" : "2.5";
             }
             lines[2][51] = "1\t.5";
         },
         {"tables/cards.tsv:3: has 74 fields where the table has 73 columns, so a tab inside a cell has moved every "
          "field after it; the first that no longer fits is column 52 (criticalbase): \".5\" is not an integer"}},
        // A window whose first cells are parted by spaces names none of the files that its moved fields would.
        {"ui",
         [](TableText& lines) {
             std::vector<std::string>& row = lines[2];
             row[0] = fmt::format("{} {} {} {}", row[0], row[1], row[2], row[3]);
             row.erase(row.begin() + 1, row.begin() + 4);
         },
         {"tables/ui.tsv:3: has 7 fields where the table has 10 columns, so a cell parted by spaces in place of tabs "
          "has moved every field after it; the first that no longer fits is column 0 (id): \"1 Login.xml Login.xml "
          "Login\" is not an integer"}},
        // A cell of the types left empty, one added at the end and one typed twice, which no row follows.
        {"ui",
         field(2, 2, ""),
         {"tables/ui.tsv:2: column 2 (wideLayout) has no type; the game leaves out an empty type, so each column from "
          "2 on takes the type of the one after it"}},
        {"ui",
         [](TableText& lines) { lines[1].push_back("INT"); },
         {"tables/ui.tsv:2: one of the types INT at 8 to 10 is one too many: line 1 names 10 columns, and the rows "
          "fit the types without it"}},
        {"cards",
         field(2, 34, "FLOAT\tFLOAT"),
         {"tables/cards.tsv:2: one of the types FLOAT at 34 to 42 is one too many: line 1 names 73 columns, and the "
          "rows fit the types without it"}},
        {"ui",
         [](TableText& lines) { lines[1].pop_back(); },
         {"tables/ui.tsv:2: one of columns 8 to 9 has no type: line 1 names 10 columns, and the rows fit the types "
          "with one more INT there"}},
        // Leaving out one of the INT before it would fit as well, but makes a FLOAT of max_quality.
        {"cards",
         field(2, 14, "FLOAT\tFLOAT"),
         {"tables/cards.tsv:2: one of the types FLOAT at 14 to 15 is one too many: line 1 names 73 columns, and the "
          "rows fit the types without it"}},
        {"cards",
         [](TableText& lines) { std::swap(lines[0][34], lines[0][35]); },
         {"tables/cards.tsv:1: hpbase and attackbase stand at each other's places: hpbase at 35 and attackbase at 34, "
          "where the library reads them at 34 and 35"}},
        // Names moved past others, where names, types and fields are as many.
        {"ui",
         [](TableText& lines) {
             std::vector<std::string>& names = lines[0];
             std::rotate(names.begin() + 7, names.begin() + 8, names.end());
         },
         {"tables/ui.tsv:1: music, freeOnShow and freeOnHide stand at one another's places: music at 9, freeOnShow at "
          "7 and freeOnHide at 8, where the library reads them at 7, 8 and 9"}},
        // Swapped names in a line of which 37 of 73 names are the library's, and then 36, the team's own.
        {"cards",
         OwnNamesBut(37),
         {"tables/cards.tsv:1: hpbase and attackbase stand at each other's places: hpbase at 35 and attackbase at 34, "
          "where the library reads them at 34 and 35"}},
        {"cards", OwnNamesBut(36), {}},
        // The team's own names, of which one is the library's name of another column.
        {"ui",
         [](TableText& lines) {
             lines[0] = {"##num", "script", "main", "wide", "depth", "set", "level", "sound", "free1", "free2"};
         },
         {}},
        {"ui",
         [](TableText& lines) { lines[0].erase(lines[0].begin() + 2); },
         {"tables/ui.tsv:2: line 1 names 9 columns, but this line gives 10 types"}},
        {"ui",
         [](TableText& lines) {
             for (std::vector<std::string>& line : lines) {
                 if (line.size() > 2) line.erase(line.begin() + 2);
             }
         },
         {"tables/ui.tsv:1: wideLayout (column 2) is not in the file; script stands at 2, where the library reads it "
          "at "
          "3, so every column from 2 on is read one place early"}},
        {"cards",
         field(2, 1, "INT"),
         {"tables/cards.tsv:2: column 1 (name) is typed INT, but the library reads a text from it, so it reads \"\" on "
          "every row"}},
        {"cards",
         field(2, 35, "FLAOT"),
         {"tables/cards.tsv:2: column 35 (attackbase) is typed \"FLAOT\", which is not INT, FLOAT or STRING (types "
          "follow every line that begins with #)"}},
        {"cards",
         field(3, 35, longCell),
         {"tables/cards.tsv:3: column 35 (attackbase) is \"" + longCell.substr(0, 40) +
          "...\" (1048576 characters), not a number; the game reads 0"}},
    };
    for (const auto& [table, slip, said] : kCases) {
        SCOPED_TRACE(said.empty() ? "" : said.front().substr(0, 60));
        const TempDir game;
        WriteSample(game);
        const std::string name = "tables/" + std::string(table) + ".tsv";
        TableText lines = FieldsOfTable(game.Read(name));
        slip(lines);
        game.Write(name, TextOfTable(lines));
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), said);
    }
    // The texts in Chinese, saved in GBK.
    const TempDir game;
    WriteSample(game);
    TableText texts = FieldsOfTable(game.Read("tables/str.tsv"));
    for (size_t line = 2; line < texts.size(); ++line) {
        if (texts[line].size() > 2) texts[line][2] = "服务器没有回应，请稍后再试。";
    }
    game.Write("tables/str.tsv", ConvertText(TextOfTable(texts), Encoding::Utf8, Encoding::Gbk).text);
    EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")),
              std::vector<std::string>{"tables/str.tsv: is not UTF-8 but reads as GBK; save it as UTF-8"});
}

// A table that the library does not read is the team's own, which the game finds by its name as a file of files/; one
// whose name is a slip away from a table of the library's is that table misnamed, which the game would read empty.
TEST_F(Packer, ATeamsOwnTableShipsAsItIsAndOneNearALibraryTableIsRefused) {
    const std::string dialogue = "##id\ttext\nINT\tSTRING\n1\t你好\n";
    source.Write("tables/dialogue.tsv", dialogue);
    EXPECT_THAT(
        pack::PackGame(source.Path(), archive),
        testing::Contains(source.Path("tables/dialogue.tsv") +
                          ": the library reads no table of this name, so it ships as the file it is, as "
                          "\"dialogue.tsv\" in the package, where the game finds it by that name as it finds a file "
                          "of files/"));
    // A short name of the library's is a slip only where two letters are swapped: tip is no vip.
    source.Write("tables/tip.tsv", dialogue);
    source.Write("tables/uix.tsv", dialogue);
    Launch();
    EXPECT_EQ(Read("dialogue.tsv"), dialogue);
    EXPECT_EQ(Read("tip.tsv"), dialogue);
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());

    const std::pair<const char*, const char*> kNear[] = {
        {"qeust.tsv", "quest.tsv"},                               // two letters swapped
        {"carsd.tsv", "cards.tsv"}, {"Quests.tsv", "quest.tsv"},  // one added, in another case
        {"cads.tsv", "cards.tsv"},                                // one left out
        {"shap.tsv", "shop.tsv"},                                 // one changed
        {"srt.tsv", "str.tsv"},                                   // a short name, swapped
    };
    for (const auto& [file, table] : kNear) {
        const TempDir game;
        WriteSmallestGame(game);
        game.Write(std::string("tables/") + file, "##id\nINT\n1\n");
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")),
                  std::vector<std::string>{fmt::format(
                      "tables/{}: the game has no table of this name, which is a slip away from \"{}\", a table that "
                      "the library reads; name it so, or give a table of the team's own a name further from the "
                      "library's",
                      file, table)});
    }
}

// What a spreadsheet leaves in a table, each named once for what it is. A quoted text and a key with white space at an
// end may be meant, and pack after a line that says what the game reads.
TEST_F(Packer, WhatASpreadsheetLeavesInATableIsNamedForWhatItIs) {
    const auto replaced = [](std::string from, std::string to) {
        return [=](std::string text) {
            for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
                text.replace(at, from.size(), to);
            return text;
        };
    };
    const struct {
        const char* table;
        std::function<std::string(std::string)> edit;
        std::vector<std::string> faults;
        std::vector<std::string> notes;  // among those of the table; the copy lacks the sounds that the build paints
    } kCases[] = {
        {"str",
         replaced("The server does not answer.", R"("Clear ""%s"" first.")"),
         {},
         {R"(tables/str.tsv:3: column 2 (text) is ""Clear ""%s"" first."", quoted as a spreadsheet quotes a cell, )"
          R"(and the game keeps every quote; the text meant is "Clear "%s" first.")"}},
        {"str",
         replaced("1\tConnectFailed\t", "1\tConnectFailed \t"),
         {},
         {R"(tables/str.tsv:3: key "ConnectFailed " has white space at an end, so a script that asks for )"
          R"("ConnectFailed" finds nothing)"}},
        {"audio",
         replaced("1\ttap\t", "1\t tap\t"),
         {},
         {R"(tables/audio.tsv:3: key " tap" has white space at an end, so a script that asks for "tap" finds nothing)"}},
        {"str",
         replaced("The server does not answer.", "\"The server\ndoes not\nanswer.\""),
         {R"(tables/str.tsv:3: column 2 (text) begins a quoted cell, ""The server", with a line break inside it, as a )"
          R"(spreadsheet writes one; the game ends the row at the break and reads lines 4 to 5 as rows of their own, )"
          R"(so keep the cell on one line)"},
         {}},
        {"str",
         replaced("\t", ","),
         {R"(tables/str.tsv:2: the file is parted by commas, as a .csv file is, where the game parts cells by tabs )"
          R"(alone: the line of types is "INT,STRING,STRING"; save the table as text parted by tabs)"},
         {}},
    };
    for (const auto& [table, edit, faults, notes] : kCases) {
        SCOPED_TRACE(faults.empty() ? notes.front() : faults.front());
        const TempDir game;
        WriteSample(game);
        const std::string name = "tables/" + std::string(table) + ".tsv";
        game.Write(name, edit(game.Read(name)));
        EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")), faults);
        if (!faults.empty()) continue;
        std::vector<std::string> said;
        for (std::string note : pack::PackGame(game.Path(), home.Path("app.zip"))) {
            if (note.starts_with(game.Path(name))) said.push_back(note.erase(0, game.Path().size()));
        }
        EXPECT_THAT(said, testing::IsSupersetOf(notes));
    }
}

// Scripts that call the packer tell by its status whether it packed, and a wrong command line from a fault of the game.
TEST_F(Packer, ExitsWithZeroOnlyWhenItPacked) {
    ASSERT_TRUE(SaveKeyFile(*InstalledKeys(), home.Path("keys.txt")));
    const TempDir empty;
    // 23 typed 2<TAB>3, in a row whose last cell is empty.
    const TempDir shifted;
    WriteSmallestGame(shifted);
    shifted.Write("tables/baseattr.tsv", "##id\tn\tm\nINT\tINT\tINT\n1\t2\t3\t\n2\t23\t\n");
    const struct {
        std::string arguments;
        int status;
        const char* said;
    } kCases[] = {
        {source.Path() + " app.zip --keys keys.txt", 0, ""},
        {"--help", 0, "Exit status:\n  0     the archive or the key file was written\n  1     a fault of the folder"},
        {empty.Path() + " app.zip --keys keys.txt", 1, "ui.tsv: missing"},
        {shifted.Path() + " app.zip --keys keys.txt", 1, "baseattr.tsv:3: has 4 fields where the table has 3 columns"},
        {home.Write("notes.txt", "notes") + " app.zip --keys keys.txt", 1, "notes.txt: is a file, not a game folder"},
        {"--colour", 109, "--colour"},
        {source.Path() + " app.zip", 105, "--keys FILE"},
        {source.Path() + " app.zip --keys absent.txt", 1, "absent.txt"},
    };
    for (const auto& [arguments, status, said] : kCases) {
        const std::string command = "cd '" + home.Path() + "' && '" TAVIMOR_PACK "' " + arguments + " >out 2>&1";
        const int result = std::system(command.c_str());
        EXPECT_EQ(WIFEXITED(result) ? WEXITSTATUS(result) : -1, status) << arguments;
        EXPECT_THAT(home.Read("out"), HasSubstr(said)) << arguments;
    }
}

// The package finds its entries with ASCII case ignored, so two files of such names would be one entry.
TEST_F(Packer, TwoFilesThatTakeOneNameInThePackageAreBothNamed) {
    const std::tuple<const char*, const char*, std::string> kCases[] = {
        {"files/Window.lua", "files/window.lua", "return 1\n"},
        {"files/ICON.PNG", "files/icon.png", PngOf({"R"})},
    };
    for (const auto& [first, second, content] : kCases) {
        SCOPED_TRACE(second);
        const TempDir game;
        WriteSmallestGame(game);
        game.Write(first, content);
        game.Write(second, content);
        home.Write("app.zip.names", "old names");
        EXPECT_EQ(FaultsOfPack(game, home.Write("app.zip", "old")),
                  std::vector<std::string>{std::string(second) + ": has the name of " + game.Path(first) +
                                           " in the package, where case does not count"});
        EXPECT_EQ(home.Read("app.zip"), "old");
        EXPECT_EQ(home.Read("app.zip.names"), "old names");
    }
}

// The package and the archive read such files only as they are written, where a failure would name no file.
TEST_F(Packer, AFileThatCannotBeReadIsNamed) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const TempDir game;
    WriteSmallestGame(game);
    for (const char* file : {"files/sound.ogg", "assets/intro.png"})
        ASSERT_EQ(chmod(game.Write(file, "bytes").c_str(), 0), 0);
    EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")),
              (std::vector<std::string>{"files/sound.ogg: cannot be read: Permission denied",
                                        "assets/intro.png: cannot be read: Permission denied"}));
    EXPECT_FALSE(FileExists(home.Path("app.zip")));
}

// A folder that cannot be listed is named, and so is the system's reason, as for a file.
TEST_F(Packer, AFolderOrSourceThatCannotBeReadIsNamedWithWhy) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser reads every file";
    const TempDir game;
    WriteSmallestGame(game);
    ASSERT_EQ(chmod(game.Path("scripts/Window.lua").c_str(), 0), 0);
    EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")),
              std::vector<std::string>{"scripts/Window.lua: cannot be read: Permission denied"});
    ASSERT_EQ(chmod(game.Write("files/ui/list.xml", "<UIWindow/>").c_str(), 0644), 0);
    ASSERT_EQ(chmod(game.Path("files/ui").c_str(), 0), 0);
    EXPECT_EQ(FaultsOfPack(game, home.Path("app.zip")),
              std::vector<std::string>{"files/ui: cannot be read: Permission denied"});
    ASSERT_EQ(chmod(game.Path("files/ui").c_str(), 0755), 0);
}

// The game asks for a file beside the package by its name in GBK, which the archive never holds.
TEST_F(Packer, AFileOfAssetsNamedBeyondAsciiIsNoted) {
    const TempDir game;
    WriteSmallestGame(game);
    game.Write("assets/plain.png", PngOf({"R"}));
    const std::string named = game.Write("assets/图.png", PngOf({"R"}));
    const std::vector<std::string> notes = pack::PackGame(game.Path(), home.Path("app.zip"));
    EXPECT_THAT(notes, testing::Contains(named + ": the game asks for a file of assets/ by its name in GBK, and the "
                                                 "archive holds names in UTF-8, so it finds this one only by a name "
                                                 "in ASCII; put it in files/ or rename it"));
    EXPECT_THAT(notes, testing::Each(testing::Not(HasSubstr("plain.png"))));
    EXPECT_TRUE(FileExists(home.Path("app.zip")));
}

}  // namespace
}  // namespace tavimor::test
