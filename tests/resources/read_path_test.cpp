/*
 * Checks which copy of a file is read when the package, the assets, a patch or the disk could give
 * one, and how names lead to folders and languages. Each test writes its game into source, calls
 * Launch and then paths.Init, with any patch or path configuration in place before Init. Lookups
 * through Read and paths then show what was chosen.
 */
#include "packed_game.h"
#include "resources/texture_sets.h"
#include "support/engine/java_recorder.h"

namespace tavimor::test {
namespace {

using ReadPath = PackedGame;
using engine::MessageBox;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ReadPath, ThePackageComesBeforeTheAssets) {
    source.Write("files/both.txt", "packed");
    source.Write("assets/both.txt", "loose");
    source.Write("assets/ui/loose.txt", "asset");
    // Reading "packed" below shows that this stale package is replaced before the first lookup.
    home.Write("data.dat", "left by an older build");
    Launch();
    paths.Init();

    EXPECT_EQ(Read("BOTH.txt"), "packed");
    EXPECT_EQ(Read("ui/loose.txt"), "asset");
    EXPECT_EQ(Read(home.Write("both.txt", "on disk")), "on disk");
    EXPECT_FALSE(CCFileData(std::string()));
    EXPECT_THAT(TakeBoxes(), IsEmpty());
    // The ".." is not folded away, so the name leads to neither copy of both.txt; unlike the empty
    // name, it brings up a box.
    EXPECT_EQ(Read("ui/../both.txt"), "");
    EXPECT_THAT(TakeBoxes(), ElementsAre(MessageBox{"Notification", "Get data from file(ui/../both.txt) failed!"}));

    EXPECT_TRUE(verifyAsset());
    home.Write("data.dat", home.Read("data.dat") + "x");
    // FileExists is reached only once verifyAsset has returned false, so this shows that one added
    // byte fails the check and that the file is then gone.
    EXPECT_FALSE(verifyAsset() || FileExists(home.Path("data.dat")));
}

TEST_F(ReadPath, TheMainConfigFindsTheFirstRowOfAName) {
    source.Write("files/ResConfig.tab", "##id\tname\nINT\tSTRING\n1\tfirst.png\n2\tsecond.png\n3\tfirst.png\n");
    Launch();
    paths.Init();
    paths.LoadResConfig();

    EXPECT_EQ(paths.GetResConfigByName("first.png").Id(), 1);
    EXPECT_EQ(paths.GetResConfigByName("second.png").Id(), 2);
    EXPECT_FALSE(paths.GetResConfigByName("none"));
    paths.Clear();
    EXPECT_FALSE(paths.GetResConfigByName("first.png"));
}

TEST_F(ReadPath, OnlyANewerPatchIsKept) {
    source.Write("files/version.txt", " 7 beta");
    Launch();
    // The patch's version, whether its file outlasts Init, and whether names lead to it. The
    // package's " 7 beta" counts as 7, so 8 is used and an equal 7 is deleted, while "none" stays
    // on disk unused.
    const std::tuple<const char*, bool, bool> cases[] = {{"8", true, true}, {"7", false, false}, {"none", true, false}};
    for (const auto& [version, kept, used] : cases) {
        paths.Clear();
        const std::string patch = WritePatch(kPatchPackageName, version);
        paths.Init();
        EXPECT_EQ(FileExists(patch), kept) << version;
        EXPECT_EQ(paths.GetPackageNameByFileName("new.png"), used ? patch : "data.dat") << version;
    }
}

TEST_F(ReadPath, FileSystemModeListsFoldersAndLanguages) {
    // Only the first BasePath is listed, without its leading "//./": the calls below ask for
    // res/ui/ and res/en/, and nothing under late/.
    source.Write("assets/paths.xml", R"(<R><BasePath Name="//./res/"/><BasePath Name="late/"/><RelativePath Name="ui/"/>
        <Multilingual Default="zh"><Language Name="en" RelativePath="en/"/></Multilingual></R>)");
    source.Write("assets/res/en/a.plist",
                 "<plist><dict><key>frames</key><dict><key>a.png</key><dict/></dict></dict></plist>");
    source.Write("assets/en/b.txt", "English");
    Launch();
    JavaRecorder java;
    java.results["getFileInDir"] = std::vector<std::string>{"a.plist"};
    paths.SetResMode("paths.xml");
    paths.Init();

    EXPECT_THAT(java.TakeCalls(), ElementsAre("getFileInDir(res/ui/)", "getFileInDir(res/en/)"));
    EXPECT_EQ(paths.GetResInfoByName("a.plist")->folder, "res/en/");
    EXPECT_EQ(paths.GetResInfoByIndex(1), nullptr);
    EXPECT_THAT(CCTextrueSetManager::sharedManager()->GetTextrueList("res/en/a.plist"), ElementsAre("a.png"));

    paths.AddResPath("b.txt", "en/", "en");
    // The path was added for en, which is not chosen yet, so the name comes back as given.
    EXPECT_EQ(ResolveResourcePath("x/b.txt"), "x/b.txt");
    paths.SetLanguage("en");
    EXPECT_EQ(Read("x/b.txt"), "English");
    EXPECT_FALSE(paths.IsResExist("b.txt"));
    // A name with an added path is found by its last part, after either slash; the others come
    // back unchanged.
    for (const auto& [name, full] : {std::pair("b.txt", "en/b.txt"), std::pair("x\\b.txt", "en/b.txt"),
                                     std::pair("c.txt", "c.txt"), std::pair("x/c.txt", "x/c.txt")}) {
        EXPECT_EQ(paths.GetResFullPathByFileName(name), full) << name;
    }
    for (std::set<std::string> names : {std::set<std::string>(), std::set<std::string>{"a.plist"}}) {
        const std::set<std::string> given = names;
        paths.GetFileNameListFormPath("res/en/", names);
        EXPECT_EQ(names, given);
    }

    ResFolders reloaded;
    ASSERT_TRUE(paths.SaveMultilingualConfig(home.Path("languages")) &&
                reloaded.LoadMultilingualConfig(home.Path("languages")));
    // The languages were saved while en was chosen, yet the unlisted fr gives zh, so the default
    // survives the round trip.
    for (const auto& [asked, chosen] : {std::pair("fr", "zh"), std::pair("en", "en")}) {
        reloaded.SetLanguage(asked);
        EXPECT_EQ(reloaded.GetLanguage(), chosen);
    }
}

}  // namespace
}  // namespace tavimor::test
