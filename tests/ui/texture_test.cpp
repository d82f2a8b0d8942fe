/*
 * Shows CUITexture widgets and reads the drawn pixels back, to see which part of the image appears
 * after flips, progress changes and a release of resources. All tests but the last draw four
 * colour stripes and compare them as a string of initials, also after the window has left the
 * scene and the caches have been cleared.
 */
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"
#include "support/files.h"
#include "support/game/screen.h"

namespace tavimor::test {
namespace {

class Texture : public Screen {
protected:
    // Four stripes of 50 points each.
    CUIInterface& ShowStripes() {
        AddFile("stripes.png", PngOf({"RGGB"}, 100));
        CUIInterface& window = Show(Widget("UITexture", "bar", {{0, 0}, {200, 20}}, {{"Image", "stripes.png"}}));
        // Makes the window let go of its images when it leaves, so that HideAndShow can drop them
        // from the caches.
        window.SetExitFree(true);
        return window;
    }

    // The initial of the colour in the middle of each stripe.
    std::string Stripes() {
        const Canvas& canvas = Draw();
        std::string stripes;
        for (const int x : {25, 75, 125, 175}) {
            const engine::Color3 color = canvas.At(x, 10);
            stripes += color == kRed ? 'R' : color == kGreen ? 'G' : color == kBlue ? 'B' : '-';
        }
        return stripes;
    }

    void HideAndShow(CUIInterface& window) {
        // With the caches cleared in between, the widget has to load its image by the remembered
        // name again.
        window.removeFromParent();
        engine::SpriteFrameCache::shared().removeUnused();
        engine::TextureCache::shared().removeUnused();
        scene().addChild(&window);
    }
};

TEST_F(Texture, KeepsImageAndFlipsWhileItsResourcesAreFreed) {
    CUIInterface& window = ShowStripes();
    // A lower-case axis and a missing image are both ignored.
    RunChunk("bar:SetFlip('x', true) bar:SetTextrueName('missing.png')");
    EXPECT_EQ(Stripes(), "RGGB");
    RunChunk("bar:SetFlip('X', true)");
    EXPECT_EQ(Stripes(), "BGGR");

    // nil takes the image off the screen but leaves the stored name, so the next showing brings it
    // back.
    RunChunk("bar:SetTextrueName(nil)");
    EXPECT_EQ(Stripes(), "----");
    HideAndShow(window);
    EXPECT_EQ(Stripes(), "BGGR");
    EXPECT_EQ(Call("bar:GetTextrueName()"), "stripes.png");
    RunChunk("bar:SetFlipX(false)");
    EXPECT_EQ(Stripes(), "RGGB");
}

TEST_F(Texture, AnImageFromTheWritableFolderComesBackFromThere) {
    const TempDir home;
    home.Write("portrait.png", PngOf({"B"}, 8));
    engine::Files::shared().setWritableFolder(home.Path());
    CUIInterface& window = ShowStripes();
    RunChunk("bar:SetTextrueNameEx('portrait.png')");
    HideAndShow(window);
    EXPECT_EQ(Stripes(), "BBBB");
}

TEST_F(Texture, ABarShowsBothEnds) {
    CUIInterface& window = ShowStripes();
    // 1.5 and the NaN from 0/0 are refused, so 0.5 stays.
    RunChunk("bar:SetProgress(0.5) bar:SetProgress(1.5) bar:SetProgress(0/0)");
    EXPECT_EQ(Call("bar:GetProgress()"), "0.5");
    // Half of 200 is 100 points, filled by the two ends; the middle of the image gives way.
    EXPECT_EQ(Stripes(), "RB--");
    HideAndShow(window);
    EXPECT_EQ(Stripes(), "RB--");
}

TEST_F(Texture, ABarShowsItsLeftPart) {
    CUIInterface& window = ShowStripes();
    RunChunk("bar:SetProgressType(1)");
    EXPECT_EQ(Stripes(), "----");
    // 0.75 of 200 is 150 points, three whole stripes.
    RunChunk("bar:SetProgress(0.75)");
    EXPECT_EQ(Stripes(), "RGG-");
    HideAndShow(window);
    EXPECT_EQ(Stripes(), "RGGB") << "until progress is shown again";
    RunChunk("bar:SetProgress(0.25)");
    EXPECT_EQ(Stripes(), "R---");
}

TEST_F(Texture, ColourReachesChildrenAndAnExtraDrawLastsOneFrame) {
    AddFile("white.png", PngOf({"W"}, 8));
    const CUIDataOutput white{{"Image", "white.png"}};
    Show(Widget("UITexture", "outer", {{0, 0}, {10, 10}}, white,
                Widget("UITexture", "inner", {{20, 0}, {10, 10}}, white)));
    // The colour arguments 256 and -1 both end as 0, which makes red. The extra rectangle is drawn
    // without the tint.
    RunChunk("outer:SetColor(255, 256, -1) inner:SetDrawRect(100, 100, 30, 30)");
    EXPECT_EQ(Draw().Count(engine::kWhite), 30 * 30);
    EXPECT_EQ(Draw().Count(engine::kWhite), 0);
    EXPECT_EQ(Draw().Count(kRed), 2 * 10 * 10);
}

}  // namespace
}  // namespace tavimor::test
