#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>

#include "crypto/key_file.h"
#include "packed_game.h"
#include "support/engine/sounds.h"

namespace tavimor::test {
namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

constexpr char kWindows[] =
    "##id\tlayout\twideLayout\tscript\tzOrder\tgroup\texclusiveLevel\tmusic\n"
    "INT\tSTRING\tSTRING\tSTRING\tINT\tINT\tINT\tSTRING\n";

using Spellings = PackedGame;

// A row of the window table above.
std::string Window(int id, const std::string& layout, const std::string& wideLayout, const std::string& music = "") {
    return fmt::format("{}\t{}\t{}\tWindow\t1\t-1\t0\t{}\n", id, layout, wideLayout, music);
}

// The lines of a pack, without the folder's path: its notes, or else its faults.
std::vector<std::string> LinesOfPack(const TempDir& game) {
    const TempDir output;
    std::vector<std::string> lines;
    try {
        lines = pack::PackGame(game.Path(), output.Path("app.zip"));
    } catch (const pack::PackError& error) {
        lines = error.faults;
        lines.push_back("refused");
    }
    std::vector<std::string> shown;
    for (std::string& line : lines) {
        if (line.find("is not in the file") != std::string::npos) continue;
        shown.push_back(line.starts_with(game.Path()) ? line.substr(game.Path().size()) : line);
    }
    return shown;
}

// What a table or script names, and the game finds otherwise than it means, packs after a line that names the file,
// its line and the name.
TEST_F(Spellings, WhatTheGameFindsOtherwiseThanItIsNamedIsNoted) {
    const std::string windows = kWindows;
    const struct {
        Files files;
        std::vector<std::string> lines;
    } kCases[] = {
        // Sounds of files/, of the assets, and one that neither holds.
        {{{"tables/ui.tsv", windows + Window(1, "Window.xml", "Window.xml", "valey.wav") +
                                Window(2, "Window.xml", "Window.xml", "VALLEY.WAV") + Window(3, "", "", "gone.wav")},
          {"tables/audio.tsv", "##id\tkey\tfile\nINT\tSTRING\tSTRING\n1\ttap\ttap.wav\n2\thit\thit.wav\n3\tno\t\n"},
          {"files/valley.wav", LongWav()},
          {"assets/tap.wav", LongWav()}},
         {"tables/ui.tsv:3: window 1's music names the sound \"valey.wav\", which files/ lacks; the nearest name "
          "there is \"valley.wav\"",
          "tables/audio.tsv:4: file of row 2 names the sound \"hit.wav\", which files/ lacks"}},
        // The window takes the name as written; GetUIInterface tries the first name and that with _16_9. A screen of
        // one shape loads only the layout for it.
        {{{"tables/ui.tsv", windows + Window(1, "window.xml", "WINDOW.xml") + Window(2, "Main.xml", "MainTall.xml") +
                                Window(3, "Main.xml", "ui/Main_16_9.xml") + Window(4, "Main.xml", "") +
                                Window(5, "main.xml", "main.xml") + Window(6, "Main.xml", "ui/main_16_9.xml") +
                                Window(7, "", "Main.xml")},
          {"files/Main.xml", "<UIWindow/>"},
          {"files/MainTall.xml", "<UIWindow/>"},
          {"files/ui/Main_16_9.xml", "<UIWindow/>"}},
         // A 16:9 screen loads the wide layout, and a name in another case is said once, as the cause.
         {"tables/ui.tsv:3: window 1 names the layout \"window.xml\", whose file is \"Window.xml\": the game finds it, "
          "but on "
          "a screen other than 16:9 names the window window, and GetUIInterface(\"Window\") finds none there",
          "tables/ui.tsv:3: window 1 has the wideLayout \"WINDOW.xml\", whose file is \"Window.xml\": the game finds "
          "it, but "
          "on a 16:9 screen names the window WINDOW, and GetUIInterface(\"Window\") finds none there",
          "tables/ui.tsv:4: window 2 has the wideLayout \"MainTall.xml\", so on a 16:9 screen the window is MainTall, "
          "and GetUIInterface(\"Main\") finds it there only where the wideLayout is \"Main_16_9.xml\"",
          "tables/ui.tsv:6: window 4 has no wideLayout, so on a 16:9 screen the game skips the window, and "
          "GetUIInterface(\"Main\") finds none there",
          "tables/ui.tsv:7: window 5 names the layout \"main.xml\", whose file is \"Main.xml\": the game finds it, but "
          "names the window main, and GetUIInterface(\"Main\") finds none",
          "tables/ui.tsv:8: window 6 has the wideLayout \"ui/main_16_9.xml\", whose file is \"Main_16_9.xml\": the "
          "game finds "
          "it, but on a 16:9 screen names the window main_16_9, and GetUIInterface(\"Main\") finds none there",
          "tables/ui.tsv:9: window 7 names no layout, so on a screen other than 16:9 the game skips the window"}},
        // One spelling alone loads one copy, whatever its case; a library is no file.
        {{{"files/window.lua", "return {}\n"},
          {"files/Other.lua", "return require 'Window'\n"},
          {"scripts/Window.lua",
           "local a = require 'window'\nlocal b = require 'WINDOW'\nlocal c = require 'window'\n"
           "local d, e = require 'other', require 'string'\n"}},
         {"files/window.lua: require names it as \"WINDOW\" (scripts/Window.lua:2) and as \"Window\" "
          "(files/Other.lua:1) and as \"window\" (scripts/Window.lua:1 and 1 more), and the game loads a copy for each "
          "name, so that what one changes the others do not see"}},
        // Strings and fields, after a dot or as keys in a table's braces, that look like events; a part of a name that
        // the code joins, a text of the few prefixes but GED_ that is spelled unlike any event, a variable assigned or
        // compared, and other texts, do not.
        {{{"scripts/Window.lua",
           "Global:UICommandRegister(layout, \"GED_COMBAT_REWARD\")\n"
           "function Window_OnEvent(event)\n"
           "    if event == 'GED_SHOW_PROMPT' or event == [[GED_LOGIN_SCCEED]] then return end\n"
           "    if event == 'GET_SIGNIN_SHOW' or event == \"SHOW_HERO_INFO_UI\" or event == 'GED_SHOW_CAll' then end\n"
           "    on.GED_COMBAT_REWARD, on['GED_SHOW_CALL'] = 1, 2\n"
           "    local keyed = {GED_SHOW_PROMT = f, [1] = {x, GED_LOGIN_SCEED = g}, GED_SHOW_PROMPT = h}\n"
           "    GED_A, GED_B = GED_C == 1, f(GED_D == 2)\n"
           "    local built = 'GED_USER_DATA_CHANGED_' .. what .. 'GED_X' .. 'GED_'\n"
           "    local other = {'GED', 'GEDX_A', 'GED_A B', 'ged_show_prompt', GED_UNKNOWN, 'SHOW_ALL_CARDS', "
           "'GET_SIGNIN_SHWO'}\n"
           "end\n"
           "-- GED_NOTHING in a comment\n"}},
         {"scripts/Window.lua:1: GED_COMBAT_REWARD is no event of the game; the nearest is GED_COMABT_REWARD",
          "scripts/Window.lua:5: GED_COMBAT_REWARD is no event of the game; the nearest is GED_COMABT_REWARD",
          "scripts/Window.lua:5: GED_SHOW_CALL is no event of the game; the nearest is GED_SHOW_CAll",
          "scripts/Window.lua:6: GED_SHOW_PROMT is no event of the game; the nearest is GED_SHOW_PROMPT",
          "scripts/Window.lua:6: GED_LOGIN_SCEED is no event of the game; the nearest is GED_LOGIN_SCCEED",
          "scripts/Window.lua:9: GET_SIGNIN_SHWO is no event of the game; the nearest is GET_SIGNIN_SHOW"}},
        // The texts of each source in the order of the sources, the scripts before the modules, read as Lua reads
        // them: an escape undone, a long string without its first line break, and an escaped line break counted.
        {{{"scripts/A.lua", "Register(\"GED_SHOW_PROM\\84\")\n"},
          {"scripts/B.lua", "local text = [[\nGED_LOGIN_SCEED]]\n"},
          {"scripts/C.lua", "local a = 'GED_\\\n'\non.GED_COMBAT_REWARD = 1\n"},
          {"files/a.lua", "return {GED_SHOW_CALL = 1}\n"}},
         {"scripts/A.lua:1: GED_SHOW_PROMT is no event of the game; the nearest is GED_SHOW_PROMPT",
          "scripts/B.lua:1: GED_LOGIN_SCEED is no event of the game; the nearest is GED_LOGIN_SCCEED",
          "scripts/C.lua:3: GED_COMBAT_REWARD is no event of the game; the nearest is GED_COMABT_REWARD",
          "files/a.lua:1: GED_SHOW_CALL is no event of the game; the nearest is GED_SHOW_CAll"}},
        // A table's file saved with another extension; a file of another name is no table's.
        {{{"tables/str.tsv.txt", "##id\tkey\ttext\nINT\tSTRING\tSTRING\n1\tgreeting\tHello\n"},
          {"tables/Audio.csv", "##id\tkey\tfile\n"},
          {"tables/item.tsv.bak", "old"},
          {"tables/item.tsv", "##id\nINT\n"},
          {"tables/notes.txt", "notes"}},
         {"tables/Audio.csv: is left out, as the packer reads the table audio only from tables/audio.tsv",
          "tables/str.tsv.txt: is left out, as the packer reads the table str only from tables/str.tsv"}},
    };
    for (const auto& [files, lines] : kCases) {
        SCOPED_TRACE(files.front().first);
        const TempDir game;
        WriteSmallestGame(game);
        for (const auto& [name, content] : files) game.Write(name, content);
        EXPECT_EQ(LinesOfPack(game), lines);
    }
}

// Without the window table the game has no windows, and one line says why; so for a folder of the game in another
// case, which is left out whole, and is named alone, as all that the game would then lack follows from it.
TEST_F(Spellings, AFolderOrTheWindowTableNamedOtherwiseIsNamedWithWhatThePackerReads) {
    const TempDir game;
    WriteSmallestGame(game);
    std::filesystem::rename(game.Path("tables/ui.tsv"), game.Path("tables/ui.tsv.txt"));
    EXPECT_EQ(LinesOfPack(game),
              (std::vector<std::string>{
                  "tables/ui.tsv.txt: is left out, as the packer reads the table ui only from tables/ui.tsv, without "
                  "which the game has no windows",
                  "refused"}));
    std::filesystem::rename(game.Path("tables"), game.Path("Tables"));
    std::filesystem::rename(game.Path("files"), game.Path("FILES"));
    EXPECT_EQ(LinesOfPack(game), (std::vector<std::string>{"FILES: is left out, as the packer reads files/, where "
                                                           "case counts",
                                                           "Tables: is left out, as the packer reads tables/, where "
                                                           "case counts",
                                                           "refused"}));
    WriteSmallestGame(game);
    EXPECT_EQ(LinesOfPack(game), (std::vector<std::string>{"FILES: is left out, as the packer reads files/, where "
                                                           "case counts",
                                                           "Tables: is left out, as the packer reads tables/, where "
                                                           "case counts"}));
}

// A copy of the keys, whatever its name, would ship unenciphered to every player, as the key file itself would, and so
// would the part of it that a file cut short holds.
TEST_F(Spellings, ACopyOfTheKeysInTheGameFolderIsRefused) {
    const TempDir game;
    WriteSmallestGame(game);
    const std::string keys = FormatKeyFile(*InstalledKeys());
    game.Write("assets/keys.bak", keys);
    game.Write("files/old/keys.txt", "# kept\n" + keys);
    game.Write("files/half.txt", keys.substr(0, keys.size() / 2));
    ASSERT_EQ(mkfifo(game.Path("files/pipe").c_str(), 0600), 0);
    EXPECT_EQ(
        LinesOfPack(game),
        (std::vector<std::string>{
            "assets/keys.bak: reads as a key file, so it would ship in the archive to every player",
            "files/half.txt: holds the seed plainScriptSeed of the key file, so it would ship in the archive to every "
            "player",
            "files/old/keys.txt: reads as a key file, so it would ship in the archive to every player", "refused"}));
}

}  // namespace
}  // namespace tavimor::test
