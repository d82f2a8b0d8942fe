// The launcher as a shell sees it.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "base/deployment.h"
#include "base/files.h"
#include "base/script_names.h"
#include "crypto/key_file.h"
#include "engine/backend/image_codec.h"
#include "pack/packer.h"
#include "resources/packed_game.h"
#include "support/engine/zip_files.h"
#include "support/files.h"
#include "support/whole_keys.h"

namespace tavimor {
namespace {

using testing::HasSubstr;
using testing::Not;

class Launcher : public testing::Test {
protected:
    // Returns the exit status. The launcher runs in the folder, with the environment changed by `env` arguments.
    int Launch(const std::string& options, const std::string& environment = "") const {
        const std::string command = "cd '" + folder_.Path() + "' && env " + environment +
                                    " '" TAVIMOR_LAUNCHER "' --home home " + options + " >out 2>err";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Play(std::string_view scenario, const std::string& options = "") const {
        folder_.Write("scenario.lua", scenario);
        return Launch("--headless --script scenario.lua " + options);
    }

    // Packs a game of one window, with its layout and script, into app.zip with the keys in keys.txt. The script has
    // the window's name, or `module`.
    void PackOneWindow(const std::string& name, std::string_view layout, std::string_view script,
                       std::string module = "") const {
        if (module.empty()) module = name;
        EXPECT_TRUE(SaveKeyFile(test::WholeKeys(), folder_.Path("keys.txt")));
        folder_.Write("game/tables/ui.tsv", "##id\tlayout\twideLayout\tscript\nINT\tSTRING\tSTRING\tSTRING\n1\t" +
                                                name + ".xml\t" + name + ".xml\t" + module + "\n");
        folder_.Write("game/files/" + name + ".xml", layout);
        folder_.Write("game/scripts/" + module + ".lua", script);
        test::WriteLogos(folder_, "game/");
        const std::string pack = "cd '" + folder_.Path() + "' && '" TAVIMOR_PACKER "' game app.zip --keys keys.txt";
        ASSERT_EQ(std::system(pack.c_str()), 0);
    }

    test::TempDir folder_;
};

TEST_F(Launcher, NamesABadOptionOrFileInOneLine) {
    folder_.Write("junk", "junk");
    const std::pair<const char*, const char*> kCases[] = {
        {"--colour", "--colour"},
        {"--size 640", "--size"},
        {"--size 0x5", "--size"},
        {"--app absent.zip", "absent.zip"},
        {"--keys junk", "junk"},
        {"--config junk", "junk"},
        {"--app junk", "junk"},
        {"--home junk/x", "cannot create --home junk/x: Not a directory"},
        {"--home junk", "--home: junk is a file, not a folder"},
        {"--home ''", "--home: an empty name is no folder"},
        {"--language ''", "--language: an empty code is no language"},
        {"--language en_GB", "--language: en_GB is not a language code such as en"},
    };
    for (const auto& [options, named] : kCases) {
        SCOPED_TRACE(options);
        EXPECT_GT(Play("", options), 0);
        const std::string error = folder_.Read("err");
        EXPECT_THAT(error, testing::StartsWith("tavimor: "));
        EXPECT_THAT(error, HasSubstr(named));
        EXPECT_EQ(error.find('\n'), error.size() - 1);
    }
}

// A packed game, the key file that it was packed with and another, and the archive with its package damaged.
class LauncherWithApp : public Launcher {
protected:
    LauncherWithApp() {
        InstallKeys(keys);
        EXPECT_TRUE(SaveKeyFile(keys, folder_.Path("keys.txt")));
        EXPECT_TRUE(SaveKeyFile(test::WholeKeys(), folder_.Path("wrong.txt")));
        test::WriteSmallestGame(folder_, "game/");
        folder_.Write("game/files/note.txt", "note");
        pack::PackGame(folder_.Path("game"), folder_.Path("app.zip"));
        folder_.Write("damaged.zip", DamageMainPackage(folder_.Read("app.zip")));
        const std::string whole = folder_.Read("app.zip");
        folder_.Write("half.zip", whole.substr(0, whole.size() / 2));
        folder_.Write("junk.zip", "junk");
        test::WriteZip(folder_.Path("other.zip"), {{"assets/logo.jpg", "logo"}});
    }

    // Turns bytes in the middle of the stored package, behind the local header that names it.
    static std::string DamageMainPackage(std::string archive) {
        constexpr std::string_view kName = "assets/data.dat";
        constexpr size_t kHeaderSize = 30;
        const auto number = [&](size_t at, size_t size) {
            size_t value = 0;
            for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<uint8_t>(archive[at + i]);
            return value;
        };
        size_t name = archive.find(kName);
        while (name != std::string::npos && number(name - 4, 2) != kName.size()) name = archive.find(kName, name + 1);
        const size_t middle = name + kName.size() + number(name - 2, 2) + number(name - kHeaderSize + 18, 4) / 2;
        for (size_t i = 0; i < 4; ++i) archive[middle + i] ^= '\xFF';
        return archive;
    }

    const KeySet keys = test::WholeKeys();
};

TEST_F(LauncherWithApp, RefusesWhatCannotBePlayedInAFewLinesThatNameIt) {
    const struct {
        const char* options;
        const char* environment;
        const char* named;
    } kCases[] = {
        {"--app app.zip --keys wrong.txt", "", "wrong.txt does not open app.zip"},
        {"--app damaged.zip --keys keys.txt", "", "damaged.zip is damaged"},
        {"--app half.zip --keys keys.txt", "", "half.zip is damaged or cut short; copy it or pack it again"},
        {"--app junk.zip --keys keys.txt", "", "junk.zip is not a zip file"},
        {"--app app.zip", "", "--keys"},
        {"--app other.zip --keys keys.txt", "", "other.zip holds no assets/data.dat"},
        {"", "", "--app"},
        {"--headless --app app.zip --keys keys.txt", "", "--headless --script FILE"},
        {"--app app.zip --keys keys.txt", "-u DISPLAY -u WAYLAND_DISPLAY", "there is no display"},
    };
    for (const auto& [options, environment, named] : kCases) {
        SCOPED_TRACE(options);
        EXPECT_GT(Launch(options, environment), 0);
        const std::string said = folder_.Read("out") + folder_.Read("err");
        EXPECT_THAT(said, HasSubstr(named));
        EXPECT_LE(std::ranges::count(said, '\n'), 3) << said;
    }
    EXPECT_EQ(Play("", "--app app.zip --keys keys.txt"), 0) << folder_.Read("err");
}

// Keys that open the package, but whose tables' or scripts' seed selects another AES row than the packer's.
TEST_F(LauncherWithApp, RefusesKeysThatDifferInTheTablesOrScriptsSeedInOneLine) {
    const int rows = static_cast<int>(keys.aes.rows.size());
    const struct {
        int32_t KeySet::*seed;
        const char* file;
        const char* line;
    } kCases[] = {
        {&KeySet::tableSeed, "tables.txt",
         "tavimor: tables.txt does not read the tables of app.zip; is it the key file that the archive was packed "
         "with?\n"},
        {&KeySet::scriptSeed, "scripts.txt",
         "tavimor: scripts.txt does not read the scripts of app.zip; is it the key file that the archive was packed "
         "with?\n"},
    };
    for (const auto& [seed, file, line] : kCases) {
        SCOPED_TRACE(file);
        KeySet changed = keys;
        changed.*seed = (keys.aes.IndexOf(keys.*seed) + 1) % rows;
        ASSERT_NE(keys.aes.IndexOf(changed.*seed), keys.aes.IndexOf(keys.*seed));
        ASSERT_TRUE(SaveKeyFile(changed, folder_.Path(file)));
        EXPECT_EQ(Play("", std::string("--app app.zip --keys ") + file), 1);
        EXPECT_EQ(folder_.Read("err"), line);
        EXPECT_EQ(folder_.Read("out"), "");
        EXPECT_FALSE(std::filesystem::exists(folder_.Path("home")));
    }
    // A seed that selects the same rows by other numbers still plays.
    KeySet same = keys;
    same.tableSeed = keys.aes.IndexOf(keys.tableSeed) + rows;
    same.scriptSeed = keys.aes.IndexOf(keys.scriptSeed) + rows;
    ASSERT_TRUE(SaveKeyFile(same, folder_.Path("same.txt")));
    EXPECT_EQ(Play("", "--app app.zip --keys same.txt"), 0) << folder_.Read("err");
}

// A key file short of a row would key with other rows than the packer's.
TEST_F(LauncherWithApp, RefusesAKeyFileThatIsNotWholeAndAnArchiveForKeysInOneLine) {
    std::string shorter = folder_.Read("keys.txt");
    const size_t row = shorter.find('\n', shorter.find("[aesKey]")) + 1;
    folder_.Write("short.txt", shorter.erase(row, shorter.find('\n', row) + 1 - row));
    folder_.Write("empty.txt", "");
    const std::pair<const char*, const char*> kCases[] = {
        {"short.txt", "tavimor: key file short.txt: the table aesKey holds 511 rows, fewer than its 512\n"},
        {"app.zip", "tavimor: app.zip: is a zip archive, not a key file\n"},
        {"empty.txt", "tavimor: key file empty.txt: is empty; tavimor-pack --new-keys FILE makes one\n"},
    };
    for (const auto& [file, line] : kCases) {
        SCOPED_TRACE(file);
        EXPECT_EQ(Play("", std::string("--app app.zip --keys ") + file), 1);
        EXPECT_EQ(folder_.Read("err"), line);
    }
}

// Without --config the server list has no address, and the game gives up on it without a word of its own; so it does
// with the config of a stand-in server that has stopped.
TEST_F(LauncherWithApp, SaysOnceWhyTheGameFindsNoServer) {
    constexpr std::string_view kScenario =
        "Host.frames(2)\n"
        "Global:RequestPlatformServerInfo(true)\n"
        "Host.frames(2)\n"
        "Global:RequestPlatformServerInfo(false)\n";
    const auto said = [&](std::string_view line) {
        const std::string error = folder_.Read("err");
        size_t count = 0;
        for (size_t at = error.find(line); at != std::string::npos; at = error.find(line, at + 1)) ++count;
        return count;
    };
    constexpr std::string_view kNoConfig = "tavimor: no --config was given, so the game finds no server;";
    EXPECT_EQ(Play("Host.frames(2)", "--app app.zip --keys keys.txt"), 0);
    EXPECT_EQ(said(kNoConfig), 0U) << "before the game asks";
    EXPECT_EQ(Play(kScenario, "--app app.zip --keys keys.txt"), 0);
    EXPECT_EQ(said(kNoConfig), 1U) << folder_.Read("err");

    // The stand-in server writes its settings once it listens, and serves until it is stopped.
    const std::string serve = "cd '" + folder_.Path() +
                              "' && { '" TAVIMOR_SERVER
                              "' --write-config config.json >server.out & server=$!; }; for i in $(seq 100); do "
                              "[ -s server.out ] && break; sleep 0.1; done; kill $server";
    ASSERT_EQ(std::system(serve.c_str()), 0);
    std::string error;
    const std::optional<Deployment> stopped = Deployment::FromJson(folder_.Read("config.json"), error);
    ASSERT_TRUE(stopped) << error;
    // Each request from the game's start that fails raises the event, and the launcher speaks at the first.
    constexpr std::string_view kGivesUp =
        "local failed = 'GED_REQUEST_SERVERADDRESS_FAILED'\n"
        "for _ = 1, 2 do\n"
        "    Global:RequestPlatformServerInfo(true)\n"
        "    print(select(2, Host.await({'GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART', failed}, 20)))\n"
        "end\n";
    EXPECT_EQ(Play(kGivesUp, "--app app.zip --keys keys.txt --config config.json"), 0);
    EXPECT_EQ(folder_.Read("out"), "GED_REQUEST_SERVERADDRESS_FAILED\nGED_REQUEST_SERVERADDRESS_FAILED\n");
    EXPECT_EQ(said("tavimor: no server list came from " + stopped->gameInfoUrl +
                   ", the gameInfoUrl of config.json, so the game finds no server; --config must give the addresses "
                   "of the tavimor-server that is running"),
              1U)
        << folder_.Read("err");
    EXPECT_EQ(said(kNoConfig), 0U);
}

TEST_F(LauncherWithApp, EndsWithTheExitStatusThatItsHelpStates) {
    ASSERT_EQ(Launch("--help"), 0);
    const std::string help = folder_.Read("out");
    folder_.Write("returns.lua", "return");
    folder_.Write("raises.lua", "error('why')");
    folder_.Write("unlisted.lua", "Global:PushEvent('GED_NOTHING')");
    const struct {
        const char* options;
        int status;
        const char* stated;
    } kCases[] = {
        {"--headless --script returns.lua", 0, "0     the game was left, or the scenario returned"},
        {"--headless --script raises.lua", 1, "1     the scenario raised an error"},
        {"--headless --script unlisted.lua", 1, "or ended after a box that reports a fault of the game's scripts"},
        {"--app app.zip --keys wrong.txt", 1, "or the game could not be played"},
        {"--size 0x5", 105, "105 for a refused value"},
        {"--colour", 109, "109 for an unknown option"},
        {"--script", 114, "100+  the command line is wrong"},
    };
    for (const auto& [options, status, stated] : kCases) {
        SCOPED_TRACE(options);
        EXPECT_EQ(Launch(options), status);
        EXPECT_THAT(help, HasSubstr(stated));
    }
}

TEST_F(Launcher, AScenarioThatRaisesEndsWithATraceback) {
    EXPECT_EQ(Play("print('before')\nerror('why')"), 1);
    EXPECT_EQ(folder_.Read("out"), "before\n");
    EXPECT_THAT(folder_.Read("err"), HasSubstr("scenario.lua:2: why\nstack traceback:"));
}

// Lua itself would search the working folder and the machine's Lua folders; the game looks in its package alone.
TEST_F(Launcher, RequireLoadsNoModuleFromOutsideThePackage) {
    folder_.Write("outside.lua", "print('outside ran')\nreturn 1\n");
    EXPECT_EQ(Play("package.preload.inside = function() return 'preloaded' end\n"
                   "assert(require('in' .. 'side') == 'preloaded')\n"
                   "local loaded, why = pcall(require, 'out' .. 'side')\n"
                   "print(loaded, why)\n"
                   "print(pcall(require, '/' .. 'etc/passwd'))\n"
                   "print(pcall(require, '" +
                   folder_.Path("outside") + "'))\n"),
              0);
    EXPECT_EQ(folder_.Read("out"),
              "false\tscenario.lua:3: module 'outside' is not in the package, and only modules in the package load\n"
              "false\tscenario.lua:5: module '/etc/passwd' is not in the package, and only modules in the package "
              "load\n"
              "false\tscenario.lua:6: module '" +
                  folder_.Path("outside") + "' is not in the package, and only modules in the package load\n");
}

// A game whose one window has a script that fails as it loads, once it has defined a function that fails when the
// scenario calls it. The script is GBK in the package, and the launcher's line is UTF-8, as the box shows it.
TEST_F(Launcher, NamesTheFileOfAPackedScriptInALuaError) {
    PackOneWindow("Broken", "<UIWindow PlatformSize=\"w:640 h:960\"/>\n",
                  "function Broken_Init() end\n"
                  "function Broken_OnShow() end\n"
                  "function Broken_OnClose() end\n"
                  "function Broken_OnEvent() end\n"
                  "function Broken_Explode()\n"
                  "    local missing = nil\n"
                  "    return missing.field\n"
                  "end\n"
                  "error('broken on loading: 载入')\n");
    constexpr std::string_view kScenario =
        "for _, box in ipairs(Host.boxes()) do print(box[1], box[2]) end\n"
        "Broken_Explode()\n";

    EXPECT_EQ(Play(kScenario, "--app app.zip --keys keys.txt"), 1);
    // The box itself says what the library says.
    EXPECT_THAT(folder_.Read("out"), HasSubstr("Lua Error\t[string \""));
    EXPECT_THAT(folder_.Read("out"), HasSubstr("\"]:9: broken on loading: "));
    const std::string error = folder_.Read("err");
    EXPECT_THAT(error, HasSubstr("tavimor: Lua Error: scripts/Broken.lua:9: broken on loading: 载入\n"));
    EXPECT_THAT(error, HasSubstr("scripts/Broken.lua:7: attempt to index local 'missing' (a nil value)\n"
                                 "stack traceback:\n"));
    EXPECT_THAT(error, HasSubstr("\tscripts/Broken.lua:7: in function 'Broken_Explode'\n"
                                 "\tscenario.lua:2: in main chunk\n"));

    // A scenario that does not look at the box fails all the same.
    EXPECT_EQ(Play("Host.frames(1)", "--app app.zip --keys keys.txt"), 1);
    EXPECT_THAT(folder_.Read("err"),
                HasSubstr("; the first: Lua Error: scripts/Broken.lua:9: broken on loading: 载入\n"));

    ASSERT_TRUE(RemoveFile(ScriptNamesPath(folder_.Path("app.zip"))));
    EXPECT_EQ(Play(kScenario, "--app app.zip --keys keys.txt"), 1);
    EXPECT_THAT(folder_.Read("err"), HasSubstr("tavimor: Lua Error: [string \""));
    EXPECT_THAT(folder_.Read("err"), Not(HasSubstr("scripts/Broken.lua")));
}

// A window's script that lacks a function that the library calls fails in the library's own call, whose chunk the
// box names; the launcher's line names the window and its script.
TEST_F(Launcher, NamesTheWindowAndScriptOfAFunctionThatTheScriptLacks) {
    PackOneWindow("Start", "<UIWindow PlatformSize=\"w:640 h:960\"/>\n",
                  "function Home_OnShow() end\n"
                  "function Home_OnClose() end\n"
                  "function Home_OnEvent() end\n",
                  "Home");
    constexpr std::string_view kScenario =
        "local window = Global:GetUIInterface('Start')\n"
        "Global:UIShow(window) Global:UIHide(window)\n"
        "for _, box in ipairs(Host.boxes()) do print(box[1], box[2]) end\n";

    // The scenario takes the boxes, so the launcher does not fail for them.
    ASSERT_EQ(Play(kScenario, "--app app.zip --keys keys.txt"), 0) << folder_.Read("err");
    EXPECT_THAT(folder_.Read("out"),
                HasSubstr("Lua Error\t[string \"Home_Init()\"]:1: attempt to call global 'Home_Init' (a nil value)\n"));
    const std::string error = folder_.Read("err");
    EXPECT_THAT(error, HasSubstr("tavimor: Lua Error: window Start of scripts/Home.lua: [string \"Home_Init()\"]:1: "
                                 "attempt to call global 'Home_Init' (a nil value)\n"));
}

// A module runs under its name in files/, which the launcher's line and a scenario's traceback give as its file, from
// its name in GBK as a script required it or in UTF-8 as the box shows it; the box keeps the library's text.
TEST_F(Launcher, NamesTheFileOfAModuleInALuaError) {
    folder_.Write("game/files/bad.lua",
                  "-- raises when it is called\n"
                  "function Explode()\n"
                  "    error('boom')\n"
                  "end\n");
    folder_.Write("game/files/工具.lua",
                  "function Relay()\n"
                  "    Explode()\n"
                  "end\n");
    PackOneWindow("Main", "<UIWindow PlatformSize=\"w:640 h:960\"/>\n",
                  "function Main_Init() end\n"
                  "function Main_OnClose() end\n"
                  "function Main_OnEvent() end\n"
                  "function Main_OnShow() require 'bad' Explode() end\n");
    constexpr std::string_view kScenario =
        "Global:UIShow(Global:GetUIInterface('Main'))\n"
        "for _, box in ipairs(Host.boxes()) do print(box[1], box[2]) end\n"
        "require '\\185\\164\\190\\223'  -- in GBK, as a script of the game gives it\n"
        "Relay()\n";

    EXPECT_EQ(Play(kScenario, "--app app.zip --keys keys.txt"), 1);
    EXPECT_EQ(folder_.Read("out"), "Lua Error\t[string \"bad.lua\"]:3: boom\n");
    const std::string error = folder_.Read("err");
    EXPECT_THAT(error, HasSubstr("tavimor: Lua Error: files/bad.lua:3: boom\n"));
    EXPECT_THAT(error, HasSubstr("files/bad.lua:3: boom\n"
                                 "stack traceback:\n"
                                 "\t[C]: in function 'error'\n"
                                 "\tfiles/bad.lua:3: in function 'Explode'\n"
                                 "\tfiles/工具.lua:2: in function 'Relay'\n"
                                 "\tscenario.lua:4: in main chunk\n"));
}

// A library function raises its error from C, so its text names no position; the launcher's line adds where the
// window's script made the call, and the box keeps the library's text. An error that names its position keeps it alone.
TEST_F(Launcher, NamesTheScriptLineThatCalledALibraryFunctionThatRaised) {
    PackOneWindow("Main",
                  "<UIWindow PlatformSize=\"w:640 h:960\">\n"
                  "  <UINode Type=\"UIText\" Name=\"title\"/>\n"
                  "</UIWindow>\n",
                  "function Main_Init() end\n"
                  "function Main_OnClose() end\n"
                  "function Main_OnEvent() end\n"
                  "local function FindTitles(layout)\n"
                  "    return layout:GetUINodeByName('title'), layout:GetUINodeByName('titel')\n"
                  "end\n"
                  "function Main_OnShow()\n"
                  "    local layout = Global:GetUIInterface('Main')\n"
                  "    if Case == 'node' then FindTitles(layout) end\n"
                  "    if Case == 'parameter' then Global:GetUserInfo({}) end\n"
                  "    if Case == 'window' then Global:GetUIInterface('Mian') end\n"
                  "    if Case == 'raised' then error('said where') end\n"
                  "    Finished = Case\n"
                  "end\n");
    const std::vector<ScriptName> names = ParseScriptNames(folder_.Read("app.zip.names"));
    ASSERT_EQ(names.size(), 1u);
    const std::string chunk = "[string \"" + names[0].chunk + "\"]";
    const struct {
        const char* name;
        std::string box;
        std::string line;
    } kCases[] = {
        {"node", "Not Found UI Node = titel", "scripts/Main.lua:5: Not Found UI Node = titel"},
        {"parameter", "ToLua Error 'CGlobalScriptFuntion::GetUserInfo' Param 2 is not String.",
         "scripts/Main.lua:10: ToLua Error 'CGlobalScriptFuntion::GetUserInfo' Param 2 is not String."},
        {"window", "Not Found UIInterface = Mian", "scripts/Main.lua:11: Not Found UIInterface = Mian"},
        {"raised", chunk + ":12: said where", "scripts/Main.lua:12: said where"},
    };
    std::string scenario = "local window = Global:GetUIInterface('Main')\n";
    for (const auto& oneCase : kCases) {
        scenario += fmt::format(
            "Case = '{}' Global:UIShow(window) Global:UIHide(window)\n"
            "for _, box in ipairs(Host.boxes()) do\n"
            "    if box[1] == 'Lua Error' then print(box[1], box[2]) end\n"
            "end\n"
            "print('finished', Finished)\n",
            oneCase.name);
    }

    ASSERT_EQ(Play(scenario, "--app app.zip --keys keys.txt"), 0) << folder_.Read("err");
    std::string shown;
    for (const auto& oneCase : kCases) shown += "Lua Error\t" + oneCase.box + "\nfinished\tnil\n";
    EXPECT_EQ(folder_.Read("out"), shown);
    const std::string error = folder_.Read("err");
    for (const auto& oneCase : kCases) {
        SCOPED_TRACE(oneCase.name);
        EXPECT_THAT(error, HasSubstr("\ntavimor: Lua Error: " + oneCase.line + "\n"));
    }

    ASSERT_TRUE(RemoveFile(ScriptNamesPath(folder_.Path("app.zip"))));
    ASSERT_EQ(Play(scenario, "--app app.zip --keys keys.txt"), 0);
    EXPECT_THAT(folder_.Read("err"), HasSubstr("\ntavimor: Lua Error: " + chunk + ":5: Not Found UI Node = titel\n"));
}

// A scenario passes only once it has taken each box in which the game's scripts failed: a tap whose handler raises, or
// an event that no list has. Other boxes, such as a script's own, let it pass.
TEST_F(Launcher, AScenarioThatLeavesAScriptFaultUntakenFails) {
    PackOneWindow("Main",
                  "<UIWindow PlatformSize=\"w:640 h:960\">\n"
                  "  <UINode Type=\"UISpriteButton\" Name=\"press\">\n"
                  "    <Property Name=\"AbsolutePos\" Value=\"x:100 y:100\"/>\n"
                  "    <Property Name=\"AbsoluteSize\" Value=\"w:200 h:100\"/>\n"
                  "  </UINode>\n"
                  "</UIWindow>\n",
                  "function Main_Init()\n"
                  "    Global:GetUIInterface('Main'):GetUINodeByName('press'):SetEvent('Activate', 'Main_OnPress()')\n"
                  "end\n"
                  "function Main_OnShow() end\n"
                  "function Main_OnClose() end\n"
                  "function Main_OnEvent() end\n"
                  "function Main_OnPress()\n"
                  "    local missing = nil\n"
                  "    return missing.field\n"
                  "end\n"
                  "function Main_Unlisted() Global:PushEvent('GED_NOTHING') end\n");
    const std::string tap =
        "local window = Global:GetUIInterface('Main')\n"
        "Global:UIShow(window)\n"
        "Host.frames(1)\n"
        "Host.tap(Global:GetUINodeScreenRect(window:GetUINodeByName('press')))\n"
        "Host.frames(1)\n";
    constexpr std::string_view kEnded = "tavimor: the scenario ended with ";
    const struct {
        std::string scenario;
        int status;
        std::string line;
    } kCases[] = {
        {tap, 1,
         "1 box that reports a fault of the game's scripts that Host.boxes() did not take; the first: Lua Error: "
         "scripts/Main.lua:9: attempt to index local 'missing' (a nil value)"},
        {tap + "assert(Host.boxes()[1][1] == 'Lua Error')\n", 0, ""},
        {"Main_Unlisted() Main_Unlisted()", 1,
         "2 boxes that report faults of the game's scripts that Host.boxes() did not take; the first: Event Error: "
         "scripts/Main.lua:11: Event 'GED_NOTHING' Not Found!"},
        {"Main_Unlisted() Host.boxes() Host.frames(1)", 0, ""},
        {"Global:ShowMessageBox('text', 'title', true)", 0, ""},
    };
    for (const auto& [scenario, status, line] : kCases) {
        SCOPED_TRACE(scenario);
        EXPECT_EQ(Play(scenario, "--app app.zip --keys keys.txt"), status);
        const std::string error = folder_.Read("err");
        if (line.empty()) {
            EXPECT_THAT(error, Not(HasSubstr(kEnded)));
        } else {
            EXPECT_THAT(error, HasSubstr("\n" + std::string(kEnded) + line + "\n"));
        }
    }
    // Each box has its line as it comes, with the script's line, also one that the scenario takes.
    EXPECT_EQ(Play("Main_Unlisted() Host.boxes()", "--app app.zip --keys keys.txt"), 0);
    EXPECT_THAT(folder_.Read("err"),
                HasSubstr("\ntavimor: Event Error: scripts/Main.lua:11: Event 'GED_NOTHING' Not Found!\n"));
}

// The device reports the language that --language gives, and zh without it. A device of any other language breaks a
// note's lines at spaces, so that a pad as wide as one word and a half holds a word a line; a Chinese one breaks them
// where a letter does not fit, so that the same words take fewer lines.
TEST_F(Launcher, ANotePadBreaksLinesAtSpacesOnADeviceOfAnotherLanguageThanChinese) {
    PackOneWindow("Main",
                  "<UIWindow PlatformSize=\"w:640 h:960\">\n"
                  "  <UINode Type=\"UINotePad\" Name=\"pad\">\n"
                  "    <Property Name=\"AbsoluteSize\" Value=\"w:300 h:900\"/>\n"
                  "    <Property Name=\"FontSize\" Value=\"30\"/>\n"
                  "  </UINode>\n"
                  "</UIWindow>\n",
                  "function Main_Init() end\nfunction Main_OnShow() end\n"
                  "function Main_OnClose() end\nfunction Main_OnEvent() end\n");
    constexpr std::string_view kScenario =
        "local window = Global:GetUIInterface('Main')\n"
        "Global:UIShow(window)\n"
        "Host.frames(1)\n"
        "local pad = window:GetUINodeByName('pad')\n"
        "pad:AddNewNote(('wordsmiths '):rep(10), true)\n"
        "print(pad:GetNoteNum())\n";
    constexpr int kWords = 10;
    const struct {
        const char* options;
        bool wordALine;
    } kCases[] = {{"", false},
                  {"--language zh", false},
                  {"--language ZH", false},
                  {"--language en", true},
                  {"--language de", true}};
    for (const auto& [options, wordALine] : kCases) {
        SCOPED_TRACE(options);
        ASSERT_EQ(Play(kScenario, std::string("--app app.zip --keys keys.txt ") + options), 0) << folder_.Read("err");
        const int lines = std::stoi(folder_.Read("out"));
        if (wordALine) {
            EXPECT_EQ(lines, kWords);
        } else {
            EXPECT_LT(lines, kWords);
        }
    }
}

// The game's own writes to standard output, here by way of Lua's io library, join the log.
TEST_F(Launcher, StandardOutputHoldsOnlyWhatTheScenarioPrints) {
    EXPECT_EQ(Play("io.write('from the game\\n') print('a', 1, nil, true)"), 0);
    EXPECT_EQ(folder_.Read("out"), "a\t1\tnil\ttrue\n");
    EXPECT_THAT(folder_.Read("err"), HasSubstr("from the game\n"));
}

TEST_F(Launcher, TheGameDoesNotInheritTheUsersLocale) {
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Play("print(os.setlocale())"), 0);
    EXPECT_EQ(folder_.Read("out"), "C\n");
}

TEST_F(Launcher, ScreenshotsHaveTheWindowsSize) {
    ASSERT_EQ(Play("Host.screenshot('shot.png')", "--size 203x101"), 0);
    const engine::Image picture = engine::decodeImage(AsBytes(folder_.Read("shot.png")));
    EXPECT_EQ(std::pair(picture.getWidth(), picture.getHeight()), std::pair(203, 101));
}

}  // namespace
}  // namespace tavimor
