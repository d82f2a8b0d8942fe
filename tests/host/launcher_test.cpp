// The launcher as a shell sees it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>

#include "crypto/key_file.h"
#include "crypto/key_generator.h"
#include "engine/backend/image_codec.h"
#include "pack/packer.h"
#include "resources/packed_game.h"
#include "support/engine/zip_files.h"
#include "support/files.h"

namespace tavimor {
namespace {

using testing::HasSubstr;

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

    test::TempDir folder_;
};

TEST_F(Launcher, NamesABadOptionOrFileInOneLine) {
    folder_.Write("junk", "junk");
    const std::pair<const char*, const char*> kCases[] = {
        {"--colour", "--colour"}, {"--size 640", "--size"},
        {"--size 0x5", "--size"}, {"--app absent.zip", "absent.zip"},
        {"--keys junk", "junk"},  {"--config junk", "junk"},
        {"--app junk", "junk"},   {"--home junk/x", "junk/x"},
    };
    for (const auto& [options, named] : kCases) {
        SCOPED_TRACE(options);
        EXPECT_GT(Play("", options), 0);
        const std::string error = folder_.Read("err");
        EXPECT_THAT(error, HasSubstr(named));
        EXPECT_EQ(error.find('\n'), error.size() - 1);
    }
}

// A packed game, the key file that it was packed with and another, and the archive with its package damaged.
class LauncherWithApp : public Launcher {
protected:
    LauncherWithApp() {
        const KeySet keys = GenerateKeys(4);
        InstallKeys(keys);
        EXPECT_TRUE(SaveKeyFile(keys, folder_.Path("keys.txt")));
        EXPECT_TRUE(SaveKeyFile(GenerateKeys(4), folder_.Path("wrong.txt")));
        test::WriteSmallestGame(folder_, "game/");
        folder_.Write("game/files/note.txt", "note");
        pack::PackGame(folder_.Path("game"), folder_.Path("app.zip"));
        folder_.Write("damaged.zip", DamageMainPackage(folder_.Read("app.zip")));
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
};

TEST_F(LauncherWithApp, RefusesWhatCannotBePlayedQuicklyInAFewLinesThatNameIt) {
    const struct {
        const char* options;
        const char* environment;
        const char* named;
    } kCases[] = {
        {"--app app.zip --keys wrong.txt", "", "wrong.txt does not open app.zip"},
        {"--app damaged.zip --keys keys.txt", "", "damaged.zip is damaged"},
        {"--app app.zip", "", "--keys"},
        {"--app other.zip --keys keys.txt", "", "other.zip holds no assets/data.dat"},
        {"", "", "--app"},
        {"--headless --app app.zip --keys keys.txt", "", "--headless --script FILE"},
        {"--app app.zip --keys keys.txt", "-u DISPLAY -u WAYLAND_DISPLAY", "there is no display"},
    };
    for (const auto& [options, environment, named] : kCases) {
        SCOPED_TRACE(options);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_GT(Launch(options, environment), 0);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        const std::string said = folder_.Read("out") + folder_.Read("err");
        EXPECT_THAT(said, HasSubstr(named));
        EXPECT_LE(std::ranges::count(said, '\n'), 3) << said;
    }
    EXPECT_EQ(Play("", "--app app.zip --keys keys.txt"), 0) << folder_.Read("err");
}

TEST_F(Launcher, AScenarioThatRaisesEndsWithATraceback) {
    EXPECT_EQ(Play("print('before')\nerror('why')"), 1);
    EXPECT_EQ(folder_.Read("out"), "before\n");
    EXPECT_THAT(folder_.Read("err"), HasSubstr("scenario.lua:2: why\nstack traceback:"));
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
