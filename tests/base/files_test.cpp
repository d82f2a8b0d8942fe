#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "support/files.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacesContentAndAccess) {
    const test::TempDir dir;
    const std::string path = dir.Write("a/document", "a longer old text");

    ASSERT_TRUE(ReplaceFile(path, "new", FileAccess::OwnerOnly));
    EXPECT_EQ(ReadTextFile(path), "new");
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(ReadFile(dir.Path("a")));
    EXPECT_FALSE(ReadFile(dir.Path("missing")));
}

TEST(Files, AFullDiskKeepsTheOldFileAndLeavesNothingBeside) {
    const test::TempDir dir;
    const std::string path = dir.Write("document", "old");
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit eightBytes{8, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &eightBytes);
    const bool replaced = ReplaceFile(path, "more than eight bytes");
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadTextFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

}  // namespace
}  // namespace tavimor
