/*
 * Draws small scenes on a 200 x 120 canvas and checks single pixels or counts of a colour. Images
 * are written to a temporary folder as squares of plain colour, so the expected positions follow
 * from arithmetic. Place attaches nodes to a root, canvas.Draw renders it, and QuartersAt reads
 * back the four-coloured test square. The later tests measure text and fill images without a
 * canvas.
 */
#include <gmock/gmock.h>

#include "engine/render/progress_timer.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/system/files.h"
#include "engine/text/bitmap_label.h"
#include "engine/text/label.h"
#include "support/engine/canvas.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace tavimor::engine {
namespace {

using test::PngOf;
using test::WithUndecodablePixels;

constexpr Color3 kRed{255, 0, 0};
constexpr Color3 kGreen{0, 255, 0};
constexpr Color3 kBlue{0, 0, 255};
constexpr Color3 kYellow{255, 255, 0};

// The rectangle is in world coordinates, so the node's own position does not move it. The scope
// object lives until visit returns, which keeps the clip in force for the node and its children.
class ClippingNode : public Node {
public:
    explicit ClippingNode(Rect world) : world_(world) {}

    void visit(Renderer& renderer, const Affine& parentToWorld) override {
        const ClipScope clip(renderer, world_);
        Node::visit(renderer, parentToWorld);
    }

private:
    Rect world_;
};

class DrawingTest : public testing::Test {
protected:
    template <class T>
    T* Place(T* node, Point corner, Node* parent = nullptr) {
        // With the anchor at zero, the position is the lower left corner, and scaling and rotation
        // leave that corner where it is.
        node->setAnchorPoint({0, 0});
        node->setPosition(corner);
        (parent ? parent : root.get())->addChild(node);
        return node;
    }

    // 20 x 20 pixels: red and green above blue and yellow.
    Sprite* Quarters() { return Sprite::createFromFile(folder.Write("quarters.png", PngOf({"RG", "BY"}, 10))); }

    // From the top left, row by row, of a square of 20.
    std::vector<Color3> QuartersAt(int x, int y) const {
        // y grows upwards, so y + 15 is the upper row. Offsets 5 and 15 hit the middle of the
        // ten-pixel squares, away from their edges.
        return {canvas.At(x + 5, y + 15), canvas.At(x + 15, y + 15), canvas.At(x + 5, y + 5), canvas.At(x + 15, y + 5)};
    }

    // "turned" is the quarters, stored a quarter turn clockwise and cut from the top right of a 40 x 30 picture.
    SpriteFrame* SheetFrame(std::string_view name) {
        // The cut's centre lies 10 right of and 5 above the centre of the 40 x 30 picture, so its
        // lower left corner is at 20 + 10 - 10 = 20 and 15 + 5 - 10 = 10.
        folder.Write("sheet.png", PngOf({"WBR", ".YG"}, 10));
        SpriteFrameCache::shared().addSheet(folder.Write("sheet.plist", R"(<?xml version="1.0"?><plist><dict>
            <key>frames</key><dict>
              <key>white</key><dict><key>textureRect</key><string>{{0, 0}, {10, 10}}</string></dict>
              <key>turned</key><dict>
                <key>frame</key><string>{{10,0},{20,20}}</string><key>rotated</key><true/>
                <key>offset</key><string>{10,5}</string><key>sourceSize</key><string>{40,30}</string></dict>
            </dict></dict></plist>)"));
        return SpriteFrameCache::shared().find(name);
    }

    test::TempDir folder;
    test::Canvas canvas{200, 120};
    Ref<Node> root = makeRef<Node>();
};

TEST_F(DrawingTest, DrawsNestedRotatedClippedAndFadedSpritesAndChineseText) {
    Sprite* parent = Place(Quarters(), {10, 10});
    parent->setScale(2);
    // The parent's scale applies to the child's position and size: it starts at 10 + 20 * 2 = 50
    // and is drawn at 0.5 * 2 = 1, its natural size.
    Place(Quarters(), {20, 0}, parent)->setScale(0.5f);
    // A clockwise quarter turn about the lower left corner swings the square below y = 30, so it
    // is read back at (80, 10).
    Place(Quarters(), {80, 30})->setRotation(90);
    Place(Quarters(), {110, 10})->setOpacity(128);
    Node* outer = Place(create<ClippingNode>(Rect{{140, 10}, {12, 50}}), {});
    Place(Quarters(), {140, 10}, Place(create<ClippingNode>(Rect{{100, 12}, {90, 6}}), {}, outer));
    Place(Quarters(), {170, 10})->setFlipX(true);
    Place(create<Label>("一", TextStyle{"No Such Font", 40}), {10, 60})->setColor(kRed);
    Place(create<Label>("卡牌", TextStyle{"Arial", 40}), {100, 60});
    canvas.Draw(*root);

    EXPECT_EQ(canvas.At(45, 45), kGreen);
    EXPECT_EQ(QuartersAt(50, 10), (std::vector{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ(QuartersAt(80, 10), (std::vector{kBlue, kRed, kYellow, kGreen}));
    EXPECT_EQ(canvas.At(115, 25), (Color3{128, 0, 0}));
    // Nested clips intersect: x from 140 to 152 by the outer one and y from 12 to 18 by the inner
    // one leave 12 * 6 pixels drawn.
    EXPECT_EQ(canvas.Count(kBlack, {{140, 10}, {20, 20}}), 20 * 20 - 12 * 6);
    EXPECT_EQ(QuartersAt(170, 10), (std::vector{kGreen, kRed, kYellow, kBlue}));

    // The character is one level stroke, which the box of a missing glyph is not.
    EXPECT_GT(canvas.Count(kRed, {{10, 75}, {40, 20}}), 60);
    EXPECT_EQ(canvas.Count(kBlack, {{10, 60}, {40, 15}}), 40 * 15);
    EXPECT_GT(canvas.Count(kWhite, {{100, 60}, {80, 50}}), 300);
}

TEST_F(DrawingTest, BlendsHalfTransparentImagesOverWhatLiesBehind) {
    Place(Quarters(), {});
    Place(Sprite::createFromFile(folder.Write("veil.png", PngOf({"h."}, 10))), {});
    canvas.Draw(*root);
    EXPECT_EQ(canvas.At(5, 5), (Color3{128, 128, 255}));
    EXPECT_EQ(canvas.At(15, 5), kYellow);
}

TEST_F(DrawingTest, RestoresTrimmedAndTurnedFramesAndBatchesASheet) {
    const Sprite* whole = Place(create<Sprite>(SheetFrame("turned")), {});
    Place(create<Sprite>(SheetFrame("turned")), {50, 0})->setFlipY(true);
    // The rectangle refers to the whole, unturned picture, measured from its top left. It takes
    // the right half of the quarters, so green over yellow is drawn and nothing to the right of
    // it.
    Place(create<Sprite>(SheetFrame("turned")), {100, 0})->setTextureRect({{30, 0}, {10, 20}});
    Place(create<Sprite>(SheetFrame("white")), {150, 0});
    canvas.Draw(*root);

    EXPECT_EQ(whole->getContentSize(), (Size{40, 30}));
    EXPECT_EQ(QuartersAt(20, 10), (std::vector{kRed, kGreen, kBlue, kYellow}));
    // The flip mirrors the whole 40 x 30 picture, not just the cut: the 10 empty rows move from
    // below to above, and the cut starts at y = 0.
    EXPECT_EQ(QuartersAt(70, 0), (std::vector{kBlue, kYellow, kRed, kGreen}));
    EXPECT_EQ(QuartersAt(100, 0), (std::vector{kGreen, kBlack, kYellow, kBlack}));
    EXPECT_EQ(canvas.Count(kWhite), 100);
    EXPECT_EQ(canvas.DrawCalls(), 1);
}

TEST_F(DrawingTest, DropsOnlyUnusedFramesAndTexturesAndLoadsThemAgain) {
    Ref<SpriteFrame> used = SheetFrame("turned");
    const WeakRef<Texture> texture(&used->getTexture());
    const auto collect = [] {
        // Frames go first, because a cached frame keeps its texture in use. In the other order the
        // texture would outlast this collection.
        SpriteFrameCache::shared().removeUnused();
        TextureCache::shared().removeUnused();
    };
    collect();
    EXPECT_EQ(SpriteFrameCache::shared().find("white"), nullptr);
    EXPECT_EQ(&SheetFrame("white")->getTexture(), texture.get());
    // The frame still held is found again as the same object, although its sheet was added once
    // more.
    EXPECT_EQ(SheetFrame("turned"), used.get());

    used = nullptr;
    collect();
    EXPECT_EQ(texture.get(), nullptr);
}

TEST_F(DrawingTest, NearestFilteringKeepsMagnifiedPixelsPure) {
    Sprite* sprite = Place(Sprite::createFromFile(folder.Write("tiny.png", PngOf({"RB"}))), {});
    sprite->setScale(20);
    canvas.Draw(*root);
    // The red pixel covers 20 x 20 = 400 pixels, but the default filter blends those near the blue
    // one. Nearest magnification gives the full count.
    EXPECT_LT(canvas.Count(kRed), 400);
    sprite->getTexture()->setFilters(Filter::Linear, Filter::Nearest);
    canvas.Draw(*root);
    EXPECT_EQ(canvas.Count(kRed), 400);
}

TEST_F(DrawingTest, EverythingComesBackAfterTheContextIsLost) {
    Place(Quarters(), {});
    Place(create<Label>("卡牌", TextStyle{"Arial", 40}), {100, 60});
    Image pixels(4, 4);
    // The colour is packed as red, green, blue and alpha from the high byte down, so this is
    // opaque cyan, which nothing else in the scene uses.
    pixels.fillWithColor(0x00FFFFFF, 0, 0, 4, 4);
    Label* raw = create<Label>();
    raw->initWithMultiData(pixels, {4, 4});
    Place(raw, {50, 0})->setString("does not replace the pixels");
    canvas.Draw(*root);
    const int textPixels = canvas.Count(kWhite);

    canvas.LoseContext();
    canvas.Draw(*root);
    EXPECT_EQ(QuartersAt(0, 0), (std::vector{kRed, kGreen, kBlue, kYellow}));
    EXPECT_EQ(canvas.Count(kWhite), textPixels);
    EXPECT_EQ(canvas.Count({0, 255, 255}), 16);
}

TEST_F(DrawingTest, RefusesOtherImageKindsAndReadsTheWritableFolder) {
    const test::LogCapture log;
    EXPECT_EQ(Sprite::createFromFile(folder.Write("a.pnm", "P1 1 1 1\n")), nullptr);
    EXPECT_EQ(Sprite::createFromFile(folder.Write("cut.png", PngOf({"RG"}).substr(0, 40))), nullptr);
    EXPECT_THAT(log.Text(), testing::AllOf(testing::HasSubstr("a.pnm"), testing::HasSubstr("cut.png")));

    // A packaged file that is whole, but with pixels that cannot be decoded: the sprite has the size that the file
    // gives and draws nothing.
    const std::string damaged = WithUndecodablePixels(PngOf({"RG"}, 10));
    Sprite* sprite = Place(Sprite::createFromFile(folder.Write("damaged.png", damaged)), {});
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), (Size{20, 10}));
    canvas.Draw(*root);
    EXPECT_EQ(canvas.Count(kBlack), 200 * 120);
    EXPECT_THAT(log.Text(), testing::HasSubstr("damaged.png"));

    folder.Write("head.png", PngOf({"RGB"}));
    Files::shared().setWritableFolder(folder.Path());
    EXPECT_EQ(TextureCache::shared().addImageEx("head.png")->getContentSize(), (Size{3, 1}));
    // A download is decoded at once, so a damaged one gives nothing.
    EXPECT_EQ(TextureCache::shared().addImageEx("damaged.png"), nullptr);
}

TEST_F(DrawingTest, ProgressBarFillsFromItsMidpoint) {
    ProgressTimer* bar = Place(create<ProgressTimer>(Quarters()), {});
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    // The midpoint is the left edge and the rate lets only the width change, so 25 percent is a
    // strip 5 wide and 20 high: 50 red pixels above 50 blue ones.
    bar->setPercentage(25);
    canvas.Draw(*root);
    EXPECT_EQ(canvas.Count(kRed), 50);
    EXPECT_EQ(canvas.Count(kBlue), 50);
    EXPECT_EQ(canvas.Count(kBlack), 200 * 120 - 100);
}

TEST_F(DrawingTest, BitmapLabelPlacesKernsAndSkipsCharacters) {
    folder.Write("digits.png", PngOf({"RG"}, 10));
    const std::string font =
        folder.Write("digits.fnt",
                     "common lineHeight=20 base=18\r\npage id=0 file=\"digits.png\"\r\n"
                     "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=14\r\n"
                     "char id=19975 x=10 y=0 width=10 height=10 xoffset=1 yoffset=10 xadvance=12\r\n"
                     "kerning first=49 second=19975 amount=-5\r\n");
    const BitmapLabel* label = Place(create<BitmapLabel>("1万?", font), {});
    canvas.Draw(*root);
    // The first glyph advances the pen to 14, kerning takes it back to 9, and an xoffset of 1 puts
    // the second glyph at 10. Its advance of 12 ends the line at 21. The question mark has no
    // entry in the font and adds nothing.
    EXPECT_EQ(label->getContentSize(), (Size{21, 20}));
    EXPECT_EQ(QuartersAt(0, 0), (std::vector{kRed, kBlack, kBlack, kGreen}));
    EXPECT_EQ(canvas.Count(kGreen, {{10, 0}, {10, 10}}), 100);
}

TEST(TextImage, WrapsAtSpacesAndBesideIdeographs) {
    const float line = measureText("A", {"Arial", 20}).height;
    const auto lines = [&](std::string_view text, float width) {
        return measureText(text, {"Arial", 20, {width, 0}}).height / line;
    };
    // Two ideographs of about 20 fit into 45, so five take three lines. Below, a width smaller
    // than one character still places one on each line, and a width of 0 turns wrapping off.
    EXPECT_EQ(lines("一二三四五", 45), 3);
    EXPECT_EQ(lines("mm mm mm", 70), 3);
    EXPECT_EQ(lines("一二", 1), 2);
    EXPECT_EQ(lines("a\n\nb", 0), 3);
    EXPECT_EQ(measureText("a", {"Arial", 0}), Size{});
    EXPECT_EQ(measureText("a", {"Arial", 1e30f}), Size{});
}

TEST(Image, FillsAreClippedAtEveryEdge) {
    Image image;
    EXPECT_FALSE(image.createManual(0, 4, 8));
    ASSERT_TRUE(image.createManual(4, 4, 8));
    // This covers only the corner pixel (0, 0). The next fill covers column 3 in rows 2 and 3,
    // which makes three pixels in all, and its right edge would overflow if it were computed in 32
    // bits.
    EXPECT_TRUE(image.fillWithColor(0x01020304, -1, -1, 2, 2));
    EXPECT_TRUE(image.fillWithColor(0x01020304, 3, 2, INT32_MAX, 5));
    EXPECT_FALSE(image.fillWithColor(0x01020304, INT32_MIN, 0, 5, 5));
    EXPECT_EQ(std::count(image.pixels().begin(), image.pixels().end(), Color4{1, 2, 3, 4}), 3);

    Image copy(2, 2);
    // Pixel (x, y) of the copy comes from (x + 3, y + 1) of the image, so only the left column is
    // covered, and its lower pixel is the filled (3, 2).
    EXPECT_TRUE(copy.fillWithImage(&image, -3, -1));
    EXPECT_THAT(copy.pixels(), testing::ElementsAre(Color4{}, Color4{}, Color4{1, 2, 3, 4}, Color4{}));
    EXPECT_FALSE(copy.isPremultipliedAlpha());
    image.createManual(4, 4, 4);
    EXPECT_FALSE(copy.fillWithImage(&image, 0, 0));
}

}  // namespace
}  // namespace tavimor::engine
