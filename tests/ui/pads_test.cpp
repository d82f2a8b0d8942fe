/*
 * Tests two text widgets, one that stacks notes in a clipped, scrolling column and one that floats
 * them sideways. Notes go in through Lua, and label positions, pixel counts and recorded events
 * show the result. The checks rely on a Chinese character of font size 40 being 40 wide, which
 * lets line breaks and travel times be worked out by hand.
 */
#include "support/game/screen.h"
#include "ui/widgets/float_pad.h"
#include "ui/widgets/note_pad.h"

namespace tavimor::test {
namespace {

// The widget is found by name, then tag, and cast without a check, so Widget has to be the real
// type of the node called pad.
template <class Widget>
auto& LayerOf(CUIInterface& window) {
    return static_cast<Widget*>(window.GetUINodeByTag(window.GetNodeTagByName("pad")))->GetLayer();
}

class NotePad : public Screen {
protected:
    // The Lua global `pad`, 200 by 200 at (100, 50).
    CCNoteLayer& ShowPad(CUIDataOutput properties = {}) {
        properties.insert(properties.end(), {{"FontSize", "40"}, {"NoteOffset", "10"}, {"SideBarFile", "blue.png"}});
        window = &Show(Widget("UINotePad", "pad", {{100, 50}, {200, 200}}, properties));
        return LayerOf<CUINotePad>(*window);
    }

    // The gap of 10 lies between lines, so the one after the last line is taken off again.
    static float HeightOf(int lines) {
        return static_cast<float>(lines) * (engine::measureText("A", {"Arial", 40}).height + 10) - 10;
    }

    CUIInterface* window = nullptr;
};

TEST_F(NotePad, WrapsColouredTextAndClipsWhatDoesNotFit) {
    ShowPad({{"TextAlignment", "Right"}});
    RunChunk("pad:AddNewNote('#cFF0000恭喜获得#c00FF00五星卡', true)");
    // Five characters of 40 fill the width of 200. Four red ones reach x = 260 and one green
    // follows; the other two wrap and, aligned right, start at 220, which leaves 120 black to
    // their left.
    EXPECT_GT(Draw().Count(kRed, {{100, 200}, {160, 50}}), 500);
    EXPECT_GT(Draw().Count(kGreen, {{220, 140}, {80, 55}}), 200);
    EXPECT_EQ(Draw().Count(engine::kBlack, {{100, 140}, {120, 55}}), 120 * 55);
    EXPECT_EQ(Draw().Count(kBlue), 0);

    RunChunk("pad:AddNewNote('卡\\n卡\\n卡', true)");
    const Canvas& canvas = Draw();
    // Five lines are taller than the pad, so without clipping text would show below y = 50. The
    // bar stands just right of the pad, and its height is the share of the text in view.
    EXPECT_EQ(canvas.Count(engine::kBlack, {{0, 0}, {480, 50}}), 480 * 50);
    EXPECT_NEAR(canvas.Count(kBlue, {{300, 50}, {10, 200}}), 10 * 200 * 200 / HeightOf(5), 10);
}

TEST_F(NotePad, TextThatFitsRestsWhereItsAlignmentSays) {
    CCNoteLayer& layer = ShowPad();
    // The empty note adds no line, so two remain. getListY is the height of the text's top edge
    // above the pad's lower edge: 200 puts the text at the top, HeightOf(2) at the bottom.
    RunChunk("pad:AddNewNote('a') pad:AddNewNote('') pad:AddNewNote('b')");
    for (const auto& [alignment, rest] : {std::pair{PushAlignment::Down, 200.0f},
                                          {PushAlignment::Up, HeightOf(2)},
                                          {PushAlignment::Center, (200 + HeightOf(2)) / 2}}) {
        layer.setPushAlignment(alignment);
        Drag({200, 100}, {200, 130});
        Frames(2);
        EXPECT_EQ(layer.getListY(), rest);
    }
}

TEST_F(NotePad, ScrollsWithInertiaToItsEndsWhileItMayBeTouched) {
    const CCNoteLayer& layer = ShowPad();
    RunChunk("for line = 1, 10 do pad:AddNewNote(line) end");
    Drag({200, 100}, {200, 150});
    EXPECT_EQ(layer.getListY(), 250);
    // The first frame of the glide covers 35, which is 0.7 of the drag's step of 50.
    Frames(1);
    EXPECT_EQ(layer.getListY(), 250 + 35);
    Frames(20);
    EXPECT_EQ(layer.getListY(), HeightOf(10));

    Drag({200, 240}, {200, -500});
    EXPECT_EQ(layer.getListY(), 200);
    // The second chunk shows the pad again first, so that SetCanTouched(false) alone blocks the
    // drag.
    for (const char* lock : {"pad:setVisible(false)", "pad:setVisible(true) pad:SetCanTouched(false)"}) {
        RunChunk(lock);
        Drag({200, 100}, {200, 150});
        EXPECT_EQ(layer.getListY(), 200);
    }
}

TEST_F(NotePad, KeepsEachNoteOnceAcrossFreeing) {
    ShowPad();
    RunChunk("pad:AddNewNote('old') pad:SetText('\\191\\168\\nb')");
    window->FreeAllUINodeRes();
    RunChunk("pad:AddNewNote('c') pad:AddNewNote(nil)");
    window->ReCreateUINodeRes();
    EXPECT_EQ(Call("pad:GetNoteNum(), pad:GetText(), pad:GetNote(1), pad:GetNote(2)"), "3 卡\nb c ");
    // SetText replaced 'old' with two lines, 'c' is the third and nil added none. The line height
    // is the whole height divided by three, so it is a little less than a line with its gap.
    EXPECT_NEAR(std::stod(Call("pad:GetLineHeight()")), HeightOf(3) / 3, 0.001);

    RunChunk("pad:ClearAllNotes() pad:SetFont('Other') pad:SetFontSize(12) pad:SetNoteOffset(3)");
    EXPECT_EQ(Call("pad:GetNoteNum(), pad:GetLineHeight(), pad:GetFont(), pad:GetFontSize(), pad:GetNoteOffset()"),
              "0 0 Other 12 3");
}

class FloatPad : public Screen {
protected:
    // The Lua globals `pad` and `second`, 200 wide from x = 100, at 100 points a second. A character is 40 wide.
    FloatPad() {
        const CUIDataOutput properties{{"FontSize", "40"}, {"FloatSpeed", "100"}};
        window = &Show(Widget("UIFloatPad", "pad", {{100, 100}, {200, 50}}, properties) +
                       Widget("UIFloatPad", "second", {{100, 200}, {200, 50}}, properties));
        RunChunk("pad:SetEvent('OnLeft', 'note[[left]]')");
    }

    // Labels are tagged in order from 0, and a label's x is its right edge, measured from the
    // pad's left edge.
    float RightEdge(int label) const { return LayerOf<CUIFloatPad>(*window).getChildByTag(label)->getPosition().x; }
    static void Seconds(double seconds) { step(0.01f, static_cast<int>(seconds * 100)); }

    CUIInterface* window;
};

TEST_F(FloatPad, SlidesInRestsScrollsOutAndAsksForTheNextNote) {
    EXPECT_EQ(Call("pad:GetNoteNum(), pad:IsAbleToAddNewNote(), pad:GetFloatSpeed(), pad:GetNoteInterval()"),
              "0 true 100 1");
    RunChunk("pad:AddNewNote('#cFF0000系统公告', true)");
    // Four characters are 160 wide, so the label starts just outside the pad on the right; at rest
    // its left edge is at 5.
    EXPECT_EQ(RightEdge(0), 200 + 160);
    Seconds(2);
    EXPECT_EQ(RightEdge(0), 5 + 160);
    EXPECT_GT(Draw().Count(kRed), 800);

    // It has come to rest after 0.3 s and stays for 2.5 s.
    Seconds(1.6);
    // Scrolling starts at 0.3 + 2.5 = 2.8 s, so by 3.6 s the edge has gone 80 from 165.
    EXPECT_NEAR(RightEdge(0), 85, 2);
    EXPECT_EQ(Draw().Count(engine::kBlack, {{0, 100}, {100, 50}}), 100 * 50);
    EXPECT_EQ(Call("pad:GetNoteNum(), pad:IsAbleToAddNewNote()"), "2 false");

    // The right edge passes 0 at 2.8 + 1.65 = 4.45 s. OnLeft waits out the note interval of 1 s
    // and comes at 5.45 s, between the checks at 5.3 and 5.6 s.
    Seconds(1.7);
    EXPECT_EQ(Call("pad:IsAbleToAddNewNote()"), "true");
    EXPECT_EQ(Notes(), "");
    Seconds(0.3);
    EXPECT_EQ(Notes(), "left");
}

TEST_F(FloatPad, LinesFollowEachOtherWhateverOtherPadsDo) {
    RunChunk(R"(pad:SetNoteInterval(0) pad:AddNewNote('#cFF0000一二三四五六\n七八九', true))");
    EXPECT_EQ(Call("second:IsAbleToAddNewNote()"), "true");
    RunChunk(R"(second:AddNewNote('#c00FF00别的\n文字', true))");
    Seconds(4.3);
    // The second line is three characters, or 120, wide and follows the first without a gap.
    EXPECT_NEAR(RightEdge(1) - RightEdge(0), 120, 2);
    EXPECT_GT(Draw().Count(kRed, {{200, 100}, {100, 50}}), 200);
    // The second line's right edge starts from 5 + 240 + 120 = 365 at 2.8 s and takes 3.65 s to
    // reach 0, so with no interval OnLeft comes at 6.45 s.
    Seconds(2);
    EXPECT_EQ(Notes(), "");
    Seconds(0.3);
    EXPECT_EQ(Notes(), "left");
}

TEST_F(FloatPad, FreeingDropsTheRestOfTheNote) {
    // A speed of 0 is not kept: the pad reports 20 afterwards. Freeing drops both lines, so a new
    // note is welcome although the first had not yet left.
    RunChunk(R"(pad:SetFontName('Other') pad:SetFloatSpeed(0) pad:AddNewNote('one\ntwo'))");
    Seconds(1);
    window->FreeAllUINodeRes();
    window->ReCreateUINodeRes();
    EXPECT_EQ(Call("pad:IsAbleToAddNewNote(), pad:GetFontName(), pad:GetFloatSpeed()"), "true Other 20");
    EXPECT_EQ(Draw().Count(engine::kWhite), 0);
}

}  // namespace
}  // namespace tavimor::test
