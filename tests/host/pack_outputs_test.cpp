// How the packer writes the archive into its output, and how its outputs meet a stop at their commit, in a process of
// the test's own, which a stop may end.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/system/zip_archive.h"
#include "pack/archive_writer.h"
#include "pack/leftovers.h"
#include "pack/outputs.h"
#include "pack/packer.h"
#include "support/files.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

struct Place {
    Place() {
        folder.Write("app.zip", "old archive");
        folder.Write("app.zip.names", "old names");
    }

    // Writes both, with SIGTERM sent during the commit and after it, and before it too if asked; then ends as done,
    // if no stop has ended it.
    void Pack(bool sentBeforeTheCommit) const {
        RemoveLeftoversWhenStopped();
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        {
            Outputs outputs(folder.Path("app.zip"));
            outputs.WriteNames("new names");
            outputs.Archive().Write(AsBytes("new archive"));
            if (sentBeforeTheCommit) raise(SIGTERM);
            // Held until the commit has begun, as one that comes while it puts the files in place.
            sigprocmask(SIG_BLOCK, &stop, nullptr);
            raise(SIGTERM);
            outputs.Commit();
            sigprocmask(SIG_UNBLOCK, &stop, nullptr);
        }
        raise(SIGTERM);  // and one once it is over
        std::_Exit(EXIT_SUCCESS);
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    test::TempDir folder;
};

TEST(PackOutputs, AStopBeforeTheCommitLeavesTheOldPairAndOneAtItOrAfterItIsTooLate) {
    const std::set<std::string> kFiles = {"app.zip", "app.zip.names"};
    {
        const Place place;
        EXPECT_EXIT(place.Pack(true), testing::KilledBySignal(SIGTERM), "");
        EXPECT_EQ(place.folder.Read("app.zip"), "old archive");
        EXPECT_EQ(place.folder.Read("app.zip.names"), "old names");
        EXPECT_EQ(place.Names(), kFiles);
    }
    {
        const Place place;
        EXPECT_EXIT(place.Pack(false), testing::ExitedWithCode(EXIT_SUCCESS), "");
        EXPECT_EQ(place.folder.Read("app.zip"), "new archive");
        EXPECT_EQ(place.folder.Read("app.zip.names"), "new names");
        EXPECT_EQ(place.Names(), kFiles);
    }
}

// A file made while the archive is written takes its place among the others by its name, and is made only once those
// before it are written, so that its making may take that long; what its making throws is what the writer throws.
TEST(PackOutputs, AFileMadeWhileTheArchiveIsWrittenTakesItsPlace) {
    const test::TempDir folder;
    const std::string first = folder.Write("first.txt", "the first file");
    const std::string last = folder.Write("last.txt", "the last file");
    {
        OutputFile archive(folder.Path("app.zip"));
        uintmax_t writtenBefore = 0;
        const std::multimap<std::string, AssetFile> assets = {{"a.txt", first},
                                                              {"b.txt",
                                                               [&] {
                                                                   writtenBefore =
                                                                       fs::file_size(archive.file.AsidePath());
                                                                   return folder.Write("made.txt", "made late");
                                                               }},
                                                              {"c.txt", last}};
        WriteArchive(archive, folder.Path(), assets);
        EXPECT_GT(writtenBefore, std::string_view("the first file").size());
        ASSERT_TRUE(archive.file.Commit());
    }
    const engine::ZipArchive written(folder.Path("app.zip"));
    EXPECT_THAT(written.entries(), testing::ElementsAre("assets/a.txt", "assets/b.txt", "assets/c.txt"));
    EXPECT_EQ(written.read("assets/b.txt"), ToBytes("made late"));

    OutputFile archive(folder.Path("other.zip"));
    const std::multimap<std::string, AssetFile> failing = {
        {"a.txt", first}, {"b.txt", [&]() -> std::string { throw PackError("made.txt: cannot be made"); }}};
    try {
        WriteArchive(archive, folder.Path(), failing);
        ADD_FAILURE() << "written";
    } catch (const PackError& error) {
        EXPECT_STREQ(error.what(), "made.txt: cannot be made");
    }
}

}  // namespace
}  // namespace tavimor::pack
