// The launcher as a shell sees it.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "engine/backend/image_codec.h"
#include "support/files.h"

namespace tavimor {
namespace {

using testing::HasSubstr;

class Launcher : public testing::Test {
protected:
    // Returns the exit status.
    int Launch(const std::string& options) const {
        const std::string command =
            "cd '" + folder_.Path() + "' && '" TAVIMOR_LAUNCHER "' --headless --home home " + options + " >out 2>err";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Play(std::string_view scenario, const std::string& options = "") const {
        folder_.Write("scenario.lua", scenario);
        return Launch("--script scenario.lua " + options);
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

TEST_F(Launcher, AScenarioThatRaisesEndsWithATraceback) {
    EXPECT_EQ(Play("print('before')\nerror('why')"), 1);
    EXPECT_EQ(folder_.Read("out"), "before\n");
    EXPECT_THAT(folder_.Read("err"), HasSubstr("scenario.lua:2: why\nstack traceback:"));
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
