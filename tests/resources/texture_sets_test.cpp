/*
 * Loads texture set declarations, a sprite sheet and a list of nearest-filtered images, then
 * checks which frame and which filters a file name leads to. The fixture writes the files first,
 * then launches the game and initialises the paths, so each test starts with the sets registered.
 * The tests share one manager, reached through its singleton, and change it by import, export,
 * removal and clearing.
 */
#include "resources/texture_sets.h"

#include "packed_game.h"
#include "resources/frame_lookup.h"
#include "support/engine/canvas.h"

namespace tavimor::test {
namespace {

using engine::Filter;

class TextureSets : public PackedGame {
protected:
    TextureSets() {
        source.Write("files/TexturePListConfig.xml", R"(<TextureSet>
            <Language Name="en"><PListSet TextureName="title.png" PlistName="en/text.plist"/></Language>
            <PListSet TextureName="gold.png" PlistName="icons.plist"/>
            <Global><PListSet TextureName="lost.png" PlistName="icons.plist"/></Global></TextureSet>)");
        source.Write("files/icons.plist", R"(<plist><dict><key>frames</key><dict><key>gold.png</key><dict>
            <key>frame</key><string>{{0,0},{2,1}}</string><key>sourceSize</key><string>{2,1}</string></dict></dict>
            <key>metadata</key><dict><key>format</key><integer>2</integer>
            <key>textureFileName</key><string>icons.png</string></dict></dict></plist>)");
        // The separators are mixed on purpose: CRLF, an empty line, LF, and a last name without a
        // line end. The sheet icons.png is listed, not gold.png, so a frame takes the filter of
        // its sheet.
        source.Write("files/TextureFilterNearest.txt", "icons.png\r\n\r\nalone.png\nphoto.png");
        for (const char* image : {"files/icons.png", "files/alone.png", "files/smooth.png"}) source.Write(image, png);
        Launch();
        paths.Init();
    }

    static std::pair<Filter, Filter> FiltersOf(const engine::SpriteFrame* frame) {
        return {frame->getTexture().getMinFilter(), frame->getTexture().getMagFilter()};
    }

    // Members are initialised before the constructor's body runs, so png can be written there
    // although it is declared below it.
    const std::string png = PngOf({"RRRR"});
    CCTextrueSetManager& sets = *CCTextrueSetManager::sharedManager();
};

TEST_F(TextureSets, FramesComeFromTheirSheetOrTheirOwnFile) {
    // The folders in the name do not matter, and width 2 is that of the frame {{0,0},{2,1}} in the
    // sheet.
    EXPECT_EQ(spriteFrameByFile("ui/icons/gold.png")->getSize().width, 2);
    // lost.png is assigned to icons.plist, which holds no such frame, and the result is null
    // without a message box.
    EXPECT_EQ(spriteFrameByFile("lost.png"), nullptr);
    EXPECT_EQ(FiltersOf(spriteFrameByFile("gold.png")), std::pair(Filter::Nearest, Filter::Nearest));
    EXPECT_EQ(FiltersOf(spriteFrameByFile("ui/alone.png")), std::pair(Filter::Nearest, Filter::Nearest));
    EXPECT_EQ(FiltersOf(spriteFrameByFile("smooth.png")), std::pair(Filter::Linear, Filter::Linear));
    home.Write("photo.png", png);
    // The Ex variant gives a mixed pair, linear when shrinking and nearest when enlarging,
    // although photo.png is in the nearest list.
    EXPECT_EQ(FiltersOf(spriteFrameByFileEx("photo.png")), std::pair(Filter::Linear, Filter::Nearest));
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

TEST_F(TextureSets, LanguagesAreKeptApartAlsoWhenExported) {
    ASSERT_TRUE(sets.ExportTexturePListXML(home.Path("sets.xml")) && sets.ExportTexturePListConfig(home.Path("list")));
    // Two images name icons.plist, yet it is listed once, and the sheet that belongs to a language
    // is left out.
    EXPECT_EQ(home.Read("list"), "icons.plist\n");
    sets.ImportTexturePListXML(home.Path("sets.xml"));
    EXPECT_EQ(sets.GetTextrueSet("title.png"), nullptr);

    ASSERT_TRUE(paths.LoadMultilingualConfig(home.Write("languages", "##id\nINT\tSTRING\n0\ten\n")));
    paths.SetLanguage("");
    // Only now that a language is set does title.png resolve, and its sheet has lost the en/
    // folder of the declaration.
    EXPECT_THAT(sets.GetTextrueSet("title.png"), testing::Pointee(std::string("text.plist")));
    sets.RemoveTextrueSet("icons.plist");
    // Removing the sheet drops gold.png, while lost.png, declared under Global, stays assigned to
    // it.
    EXPECT_THAT(sets.GetTextrueList("icons.plist"), testing::ElementsAre("lost.png"));
}

TEST_F(TextureSets, ASheetListRegistersEachSheetUpToItsLastLine) {
    // Without the clearing, gold.png would be found from the fixture's declarations and prove
    // nothing about the import. The sheet that does not exist adds no set and raises no box.
    sets.Clear();
    sets.ImportTexturePListConfig(home.Write("sheets", "missing.plist\r\n\r\nicons.plist"));
    EXPECT_THAT(sets.GetTextrueSet("gold.png"), testing::Pointee(std::string("icons.plist")));
    EXPECT_EQ(sets.GetTextureSet().size(), 1u);
    EXPECT_THAT(TakeBoxes(), testing::IsEmpty());
}

}  // namespace
}  // namespace tavimor::test
