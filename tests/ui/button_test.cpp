/*
 * Plays touches on buttons, draggable action buttons and sliders and checks which Lua event
 * scripts run, in which order, and what is drawn. NoteEvents gives a widget scripts that note
 * their own event's name; Notes returns the notes since it was last read, so each check covers
 * just the gestures after the one before. Pixel counts of the plain-coloured images show which
 * image is visible, where, and how much of it is covered.
 */
#include "engine/input/touch_dispatcher.h"
#include "engine/lua/script_class.h"
#include "support/game/screen.h"
#include "ui/widgets/slider.h"

namespace tavimor::test {
namespace {

using Button = Screen;

// The key of the green image is spelled as the widget knows it; a corrected spelling would not
// match.
const CUIDataOutput kImages{{"NormalImage", "red.png"}, {"SelelctImage", "green.png"}, {"DisableImage", "blue.png"}};

// For Select this sets the text note[[Select]]; the long brackets spare it from clashing with the
// single quotes around it.
void NoteEvents(const std::string& widget, std::initializer_list<std::string> events) {
    for (const std::string& event : events) RunChunk(widget + ":SetEvent('" + event + "', 'note[[" + event + "]]')");
}

TEST_F(Button, ShowsItsStateAndRunsItsTextsInOrder) {
    Show(Widget("UISpriteButton", "button", {{100, 100}, {80, 40}}, kImages));
    NoteEvents("button", {"Select", "Unselect", "Activate", "Click"});
    EXPECT_EQ(Draw().Count(kRed), 80 * 40);

    press({110, 110});
    EXPECT_EQ(Draw().Count(kGreen), 80 * 40);
    lift({110, 110});
    // The Click event has a script as well, but a tap does not run it.
    EXPECT_EQ(Notes(), "Select Unselect Activate");

    // The finger lifts outside the button, which spans x from 100 to 180, so it is unselected
    // without being activated.
    Drag({110, 110}, {300, 110});
    EXPECT_EQ(Notes(), "Select Unselect");

    RunChunk("button:SetEnable(false)");
    Tap({110, 110});
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Draw().Count(kBlue), 80 * 40);

    RunChunk("button:SetEnable(true) button:SetEvent('Select', nil) button:SetNormalImage('missing.png')");
    Tap({110, 110});
    EXPECT_EQ(Notes(), "Unselect Activate");
    // A normal image that cannot be loaded leaves an empty name, hence the leading space.
    EXPECT_EQ(Call("button:GetNormalImageName(), button:GetSelelctImageName(), button:GetDisableImageName()"),
              " green.png blue.png");
}

// The four taps go to the second window, which lies in front; to the child, which lies over its
// parent, once the other button is hidden; to the parent, whose priority of -200 comes before all
// others; and to the second window again, once the first forbids touches.
TEST_F(Button, TheFrontmostOfTheFirstWindowInPriorityTakesTheTap) {
    const engine::Rect place{{0, 0}, {100, 100}};
    CUIInterface& first = Show(Widget("UISpriteButton", "parent", place, {}, Widget("UISpriteButton", "child", place)));
    Show(Widget("UISpriteButton", "other", place), "second");
    RunChunk(
        "for _, name in ipairs{'parent', 'child', 'other'} do _G[name]:SetEvent('Activate', 'note[['..name..']]') end");

    Tap({50, 50});
    RunChunk("other:setVisible(false)");
    Tap({50, 50});
    RunChunk("other:setVisible(true) parent:SetPriority(-200)");
    Tap({50, 50});
    first.SetForbidTouch(true);
    Tap({50, 50});
    EXPECT_EQ(Notes(), "other child parent other");
}

TEST_F(Button, EveryTouchTakingWidgetHasItsWindowsExclusiveLevel) {
    CUIInterface& window = Show(Widget("UISpriteButton", "button", {{0, 0}, {50, 50}}) +
                                Widget("UIActionBtn", "card", {{100, 0}, {50, 50}}) +
                                Widget("UISliderBar", "slider", {{200, 0}, {100, 50}}));
    NoteEvents("button", {"Activate"});
    NoteEvents("card", {"DragEnd"});
    NoteEvents("slider", {"OnProgress"});
    // With the dispatcher at level 3, a window at level 2 gets no touches at all.
    engine::Director::shared().touches().SetExclusiveLevel(3);
    for (const auto& [level, notes] : {std::pair(2, ""), {3, "Activate DragEnd OnProgress"}}) {
        window.SetExclusiveLevel(level);
        Tap({10, 10});
        Tap({110, 10});
        // With no progress given, the slider's button stands at the right end, x = 200 + 100 =
        // 300, so the drag has to start there.
        Drag({300, 25}, {250, 25});
        EXPECT_EQ(Notes(), notes);
    }
}

using ActionButton = Screen;

TEST_F(ActionButton, FollowsTheFingerAboveItsSiblingsAndSpringsBack) {
    CUIInterface& window = Show(Widget("UIActionBtn", "card", {{10, 10}, {20, 20}}, {{"Image", "red.png"}}) +
                                Widget("UITexture", "slot", {{50, 50}, {60, 60}}, {{"Image", "blue.png"}}));
    window.setScale(2);
    window.setPosition({20, 0});
    NoteEvents("card", {"DragBegin", "DragMove", "DragEnd", "Activate"});

    // At scale 2 and offset 20, the card covers 40 by 40 points from (40, 20). Moving the finger
    // by (120, 120) takes it to (160, 140). The slot spans (120, 100) to (240, 220) there, so a
    // full count of red proves that the card is drawn above it.
    press({50, 30});
    move({170, 150});
    EXPECT_EQ(Draw().Count(kRed, {{160, 140}, {40, 40}}), 40 * 40);
    EXPECT_EQ(Draw().Count(kRed), 40 * 40);
    lift({170, 150});
    EXPECT_EQ(Notes(), "DragBegin DragMove DragEnd");
    EXPECT_EQ(Call("card:GetDragPos()"), "170 150");
    EXPECT_EQ(Draw().Count(kRed, {{40, 20}, {40, 40}}), 40 * 40);

    // Hidden in mid-drag, it does not stay stranded.
    press({50, 30});
    move({170, 150});
    RunChunk("card:setVisible(false)");
    EXPECT_EQ(Call("card:getPosition()"), "10 10");
    // A tag of -1 means that no widget is held on top.
    EXPECT_EQ(window.GetToUINodeTag(), -1);
}

TEST_F(ActionButton, StaysOnTopWhileItsEndScriptsRunEvenIfTheyCloseTheWindow) {
    // The reference keeps the window alive after the DragEnd script has removed it, as the checks
    // below still use it.
    const engine::Ref<CUIInterface> window(&Show(Widget("UIActionBtn", "card", {{10, 10}, {20, 20}})));
    ScriptClass probe("Probe", "Probe");
    probe.def("IsTop", "-> isTop",
              [&window] { return window->GetToUINodeTag() == window->GetUINodeByName("card")->getTag(); });
    RunChunk(R"lua(card:SetEvent("Activate", "note(Probe:IsTop())")
                   card:SetEvent("DragEnd", "note(Probe:IsTop()) window:removeFromParent(true)"))lua");
    Tap({20, 20});
    EXPECT_EQ(Notes(), "true true");
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(window->GetToUINodeTag(), -1);
}

// Anchored at its right bottom, the card spans x from 50 to 100, so x = 60 hits it and x = 110
// misses.
TEST_F(ActionButton, AShortPathIsATap) {
    Show(Widget("UIActionBtn", "card", {{100, 100}, {50, 50}}, {{"AnchorType", "RightBottom"}}));
    NoteEvents("card", {"DragEnd", "Activate"});

    // A path of 10 across and 9 up still counts as a tap; 10 and 10 does not.
    Drag({60, 110}, {70, 119});
    EXPECT_EQ(Notes(), "Activate DragEnd");
    Drag({60, 110}, {70, 120});
    EXPECT_EQ(Notes(), "DragEnd");
    // In 100 steps, each move is 0.4 points either way and counts as 0, so even this long drag
    // remains a tap.
    Drag({60, 110}, {100, 150}, 100);
    EXPECT_EQ(Notes(), "Activate DragEnd") << "fractions of a point are dropped";

    Tap({110, 110});
    RunChunk("card:SetDragEnable(false)");
    // With dragging disabled, the card runs neither script, even for a tap.
    Tap({60, 110});
    EXPECT_EQ(Notes(), "");
}

using Slider = Screen;

TEST_F(Slider, IsDraggedByItsButtonWithinItsEnds) {
    Show(Widget("UISliderBar", "slider", {{100, 100}, {200, 10}},
                {{"CapImage", "green.png"}, {"BtnImage", "red.png"}, {"BtnWidth", "20"}, {"Progress", "0.5"}}));
    RunChunk("slider:SetEvent('OnProgress', [[note(('%.3f'):format(slider:GetProgress()))]])");
    // At progress 0.5 the 20-point button is centred on x = 200 and hides 10 of the cap's 100
    // points.
    EXPECT_EQ(Draw().Count(kRed, {{190, 80}, {20, 50}}), 20 * 50);
    EXPECT_EQ(Draw().Count(kGreen), 90 * 10);

    Drag({120, 105}, {180, 105});
    EXPECT_EQ(Notes(), "") << "the cap takes no touch";
    // Two moves of 1.5 points give one event, for 3 / 200 = 0.015 in all.
    Drag({200, 105}, {203, 105}, 2);
    EXPECT_EQ(Notes(), "0.515") << "small moves add up";
    // Each move is 90 points, or 0.45: 0.515 becomes 0.965, then stops at 1. The third move
    // changes nothing and runs no script.
    Drag({203, 105}, {473, 105}, 3);
    EXPECT_EQ(Notes(), "0.965 1.000");

    // Progress set from Lua is not limited to 1, and the drag must leave it alone, as zero width
    // gives no scale to turn points into progress.
    RunChunk("slider:SetProgress(1.5) slider:SetSize(0, 10)");
    Drag({100, 105}, {90, 105});
    EXPECT_EQ(Call("slider:GetProgress()"), "1.5") << "a slider without width does not move";
    EXPECT_EQ(Notes(), "");
}

TEST_F(Slider, AnEmptyImageNameHidesTheCapButKeepsItsName) {
    CUIInterface& window = Show(Widget("UISliderBar", "slider", {{100, 100}, {200, 10}},
                                       {{"CapImage", "green.png"}, {"BtnImage", "red.png"}, {"Progress", "1"}}));
    auto& slider = static_cast<CUISliderBar&>(*window.GetUINodeByName("slider"));
    RunChunk("slider:SetCapTextureName('') slider:SetBtnTextureName('blue.png')");
    EXPECT_EQ(Call("slider:GetCapTextureName(), slider:GetBtnTextureName()"), "green.png blue.png");
    EXPECT_EQ(Draw().Count(kGreen), 0);
    slider.FreeRes();
    slider.ReCreateRes();
    // The full cap is 200 points wide, and 25 of them lie under the button. Recreating the
    // resources goes by the kept name.
    EXPECT_EQ(Draw().Count(kGreen), 175 * 10) << "the cap shows again, under half of the button";
    EXPECT_GT(Draw().Count(kBlue), 0);
}

}  // namespace
}  // namespace tavimor::test
