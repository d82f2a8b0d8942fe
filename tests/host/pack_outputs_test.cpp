// How the packer's outputs meet a stop at their commit, in a process of the test's own, which a stop may end.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "pack/leftovers.h"
#include "pack/outputs.h"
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

}  // namespace
}  // namespace tavimor::pack
