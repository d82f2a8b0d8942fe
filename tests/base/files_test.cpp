/*
 * Checks that replacing a file gives either the whole new content or leaves the old one, with no
 * helper file left behind. A replacement is written to a file beside the target and takes its
 * place on commit. The tests break this at different points: a write that fails, a process killed
 * before its commit, a rival that commits first, and a pair whose second rename cannot succeed.
 * Folder listings are compared along with contents, since a leftover would not show in the target
 * itself.
 */
#include "base/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>

#include "base/file_replacement.h"
#include "support/files.h"

namespace tavimor {
namespace {

namespace fs = std::filesystem;

TEST(Files, ReplacesContentAndAccess) {
    const test::TempDir dir;
    // The old text is longer than the new one, so any remainder of it would show. A folder and a
    // missing file both read as failures.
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
    // Lowering just the soft limit lets the test raise it again; the hard limit stays as it was.
    const rlimit eightBytes{8, before.rlim_max};
    // Writing past the limit raises this signal, which ends the process by default. Ignored, it
    // lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);

    setrlimit(RLIMIT_FSIZE, &eightBytes);
    const bool replaced = ReplaceFile(path, "more than eight bytes");
    // The limit covers the whole process, so it is lifted before the checks, whose own output
    // might go to a file.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(ReadTextFile(path), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
}

// Sorted, because a directory iterator gives no fixed order.
std::vector<std::string> FileNames(const std::string& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

TEST(Files, TheNextSaveRemovesWhatAKilledSaveLeftButNotASaveInProgress) {
    const test::TempDir dir;
    const std::string path = dir.Write("document", "old");
    dir.Write("document.new-kept", "not an aside file");
    dir.Write("other.new-123456", "another file's");
    // The block runs in a child process. SIGKILL runs no destructors, so the half-written file
    // stays beside the three others and makes four.
    EXPECT_EXIT(
        {
            FileReplacement killed(path);
            (void)killed.Write(AsBytes(std::string_view("half")));
            std::raise(SIGKILL);
        },
        testing::KilledBySignal(SIGKILL), "");
    ASSERT_EQ(FileNames(dir.Path()).size(), 4U);

    FileReplacement inProgress(path);
    ASSERT_TRUE(inProgress.Write(AsBytes(std::string_view("second"))));
    ASSERT_TRUE(ReplaceFile(path, "first"));
    EXPECT_EQ(ReadTextFile(path), "first");
    // Still four, but not the same four: the killed save's file is gone and that of the save in
    // progress has taken its place.
    EXPECT_EQ(FileNames(dir.Path()).size(), 4U) << "the save in progress keeps its file";

    // The later commit wins, even though its content was written before "first" was put in place.
    ASSERT_TRUE(inProgress.Commit());
    EXPECT_EQ(ReadTextFile(path), "second");
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"document", "document.new-kept", "other.new-123456"}));
}

// Two new files for one place, as two runs of one command write, both begun before either is in place.
TEST(Files, ACommitOfANewFileKeepsOneThatHasComeSince) {
    const test::TempDir dir;
    {
        FileReplacement first(dir.Path("keys"));
        FileReplacement second(dir.Path("keys"));
        ASSERT_TRUE(first.Write(AsBytes(std::string_view("first"))));
        ASSERT_TRUE(second.Write(AsBytes(std::string_view("second"))));
        ASSERT_TRUE(first.CommitNew());
        // Cleared first, so that EEXIST can come only from the commit that follows.
        errno = 0;
        EXPECT_FALSE(second.CommitNew());
        EXPECT_EQ(errno, EEXIST);
    }
    // Both objects are destroyed by now, and the losing one has taken its own file with it.
    EXPECT_EQ(dir.Read("keys"), "first");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"keys"});
}

// A folder where the second file should be makes its rename fail once both are written.
TEST(Files, TwoReplacementsAreCommittedBothOrNeither) {
    // Without an old first file, undoing means removing the new one; with one, its content has to
    // come back.
    const struct {
        bool firstExists;
        bool secondIsFolder;
    } kCases[] = {{true, false}, {false, false}, {true, true}, {false, true}};
    for (const auto& [firstExists, secondIsFolder] : kCases) {
        SCOPED_TRACE(testing::Message() << firstExists << secondIsFolder);
        const test::TempDir dir;
        if (firstExists) dir.Write("first", "old first");
        if (secondIsFolder) {
            // The file inside shows that the folder survives the failed rename untouched.
            dir.Write("second/kept", "kept");
        } else {
            dir.Write("second", "old second");
        }
        const std::vector<std::string> before = FileNames(dir.Path());
        {
            FileReplacement first(dir.Path("first"));
            FileReplacement second(dir.Path("second"));
            ASSERT_TRUE(first.Write(AsBytes(std::string_view("new first"))));
            ASSERT_TRUE(second.Write(AsBytes(std::string_view("new second"))));
            EXPECT_EQ(CommitBoth(first, second), !secondIsFolder);
        }
        if (secondIsFolder) {
            // A missing file reads as empty here, so the comparison of names below is what proves
            // that no first file was left.
            EXPECT_EQ(dir.Read("first"), firstExists ? "old first" : "");
            EXPECT_EQ(FileNames(dir.Path()), before);
            EXPECT_EQ(dir.Read("second/kept"), "kept");
        } else {
            EXPECT_EQ(dir.Read("first"), "new first");
            EXPECT_EQ(dir.Read("second"), "new second");
            EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"first", "second"}));
        }
    }
}

}  // namespace
}  // namespace tavimor
