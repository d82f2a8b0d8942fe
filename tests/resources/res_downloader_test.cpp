/*
 * Drives the update check against a local web site, from the version request to the player's
 * consent, and tests how a patch is replaced and old pictures are deleted. Restart begins a check,
 * and Settle lets its transfers end and reads the resulting state. The downloader is a shared
 * object, so Restart stops it before starting it again.
 */
#include "resources/res_downloader.h"

#include "packed_game.h"
#include "support/engine/transfers.h"
#include "support/engine/web_site.h"

namespace tavimor::test {
namespace {

using enum ResDownloadState;

class UpdateCheck : public PackedGame {
protected:
    UpdateCheck() {
        Launch();
        WritePatch(kPatchPackageName, "5");
        downloader.Init(site.Url("/update"));
    }

    void Restart() {
        downloader.Stop();
        downloader.Start();
        downloader.Update();
    }

    ResDownloadState Settle() {
        FinishTransfers();
        // Update has to follow the finished transfers, as the state is read right after it.
        downloader.Update();
        return downloader.GetResDownloadState();
    }

    WebSite site;
    CResDownloader& downloader = *CResDownloader::shared();
};

TEST_F(UpdateCheck, OnlyANewerVersionWaitsForThePlayer) {
    for (const auto& [version, state] :
         {std::pair("5", Done), std::pair("none", Done), std::pair(" 6\n", VersionCheck)}) {
        site.Put("/update/version.txt", {version});
        Restart();
        // Consent given before the version has arrived does not count: with 6 against the
        // installed 5, the check still waits in VersionCheck.
        downloader.ResDownloadAgreed();
        EXPECT_EQ(Settle(), state) << version;
    }
    downloader.ResDownloadAgreed();
    EXPECT_EQ(Settle(), PatchRequest);
    EXPECT_EQ(Settle(), PatchRequest);
    // One version request for each of the three cases; settling in PatchRequest has sent nothing
    // more to the site.
    EXPECT_EQ(site.TakeRequests().size(), 3u);
}

TEST_F(UpdateCheck, FailsAfterFiveAttemptsOfItsOwn) {
    Restart();
    Restart();  // The first check's request is still made, once.
    EXPECT_EQ(Settle(), Failed);
    EXPECT_EQ(site.TakeRequests().size(), 1u + 5);
}

TEST_F(UpdateCheck, APatchIsReplacedOnlyByAnother) {
    EXPECT_EQ(paths.GetPatchResVersion(), 5);
    // A failed replacement leaves the changed flag unset.
    EXPECT_FALSE(downloader.ReplacePatch(home.Path("missing")) || downloader.IsResChanged());
    EXPECT_TRUE(downloader.ReplacePatch(WritePatch("download", "9")) && downloader.IsResChanged());
    EXPECT_EQ(paths.GetPatchResVersion(), 9);
}

TEST_F(UpdateCheck, OnlyListedPicturesAreDeleted) {
    const std::string folder = home.Path("old/");
    for (const char* name : {"a.png", "b.jpg.bak", "c.jpeg", "d.txt"}) home.Write(std::string("old/") + name, "x");
    CResDownloader::DeleteOldFileRes(folder);  // Nothing lists the folder's files.
    EXPECT_TRUE(FileExists(folder + "a.png"));

    // The listed b.jpg.bak goes because .jpg within the name is enough, while .jpeg and .txt stay;
    // e.png does not exist and does no harm.
    CResDownloader::DeletePictureFiles(folder, {"a.png", "b.jpg.bak", "c.jpeg", "d.txt", "e.png"});
    for (const auto& [name, kept] : {std::pair("a.png", false), std::pair("b.jpg.bak", false),
                                     std::pair("c.jpeg", true), std::pair("d.txt", true)}) {
        EXPECT_EQ(FileExists(folder + name), kept) << name;
    }
}

}  // namespace
}  // namespace tavimor::test
