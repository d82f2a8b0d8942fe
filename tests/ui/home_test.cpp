/*
 * Swipes through a paged list of nine items and checks its position, the look of its items and its
 * event scripts. The fixture defines Lua helpers that fill the list, describe an item's scale and
 * opacity, and give the left edge of the first item, from which the current page follows.
 */
#include "ui/widgets/home.h"

#include "support/game/screen.h"

namespace tavimor::test {
namespace {

class Home : public Screen {
protected:
    // Items 100 points wide in a menu of 300 make three pages, at x = 0, -300 and -600. The second
    // layout has no house node, so the list must also cope with items it cannot scale.
    Home() {
        const engine::Rect place{{0, 0}, {100, 100}};
        AddFile("house.xml", Layout(Widget("UISpriteButton", "Textrue_house", place, {{"NormalImage", "red.png"}})));
        AddFile("bare.xml", Layout(Widget("UICustom", "bare", place)));
        SetGlobal("home", *add<CUIHome>());
        RunChunk(R"(
            home:SetMenuSize(300, 100)
            moves = 0
            home:SetEvent('onMove', 'moves = moves + 1')
            home:SetEvent('onBoundLeft', 'note"left"')
            home:SetEvent('onBoundRight', 'note"right"')
            function fill(file) for i = 1, 9 do home:AddListItemWithUIFile(file) end end
            function house(index) return home:GetListItem(index):GetUINodeByName('Textrue_house') end
            function look(index) return ('%.2f/%d'):format(house(index):getScale(), house(index):getOpacity()) end
            function x() return (home:GetListItem(0):convertToWorldSpace(0, 0)) end)");
    }

    // A way of 1 drags to the right, towards the first page, and -1 to the left. The 20 frames let
    // the turn finish.
    static void Swipe(float way) {
        Drag({150, 50}, {150 + 40 * way, 50});
        Frames(20);
    }
};

TEST_F(Home, TurnsPagesAndScalesTheItemsAroundTheMiddle) {
    RunChunk("fill('house.xml') house(4):SetEvent('Activate', 'note[[tap]]')");
    EXPECT_EQ(Call("look(0), look(1), look(2)"), "0.80/191 1.00/255 0.80/191");
    Swipe(1);
    EXPECT_EQ(Notes(), "left");

    Swipe(-1);
    EXPECT_EQ(Call("x(), moves, look(3), look(4)"), "-300 15 0.80/191 1.00/255");
    // The items at the sides are drawn at opacity 191, so the middle one alone is pure red.
    EXPECT_EQ(Draw().Count(kRed), 100 * 100);
    // Ten points are too few to turn the page, and the middle item takes the gesture as a tap.
    Drag({150, 50}, {140, 50});
    Frames(20);
    EXPECT_EQ(Notes(), "tap");

    Swipe(-1);
    Swipe(-1);
    EXPECT_EQ(Call("x(), moves"), "-600 30");
    // Arriving at the last page notes once, and the swipe against its end once more.
    EXPECT_EQ(Notes(), "right right");
}

TEST_F(Home, ReachesItsLastPageWhenPagesAreNoWholeNumberOfPointsWide) {
    AddFile("odd.xml", Layout(Widget("UICustom", "odd", {{0, 0}, {100.25F, 100}})));
    RunChunk("fill('odd.xml')");
    Swipe(-1);
    EXPECT_EQ(Notes(), "");
    Swipe(-1);
    // Three items make a page of 300.75 points, and two pages make 601.5.
    EXPECT_EQ(Call("x()"), "-601.5");
    EXPECT_EQ(Notes(), "right");
}

TEST_F(Home, CopesWithoutItemsAndWithBeingEmptiedOnItsWay) {
    Swipe(-1);
    EXPECT_EQ(Call("moves, home:GetListItem(0)"), "0");

    RunChunk("fill('bare.xml')");
    Swipe(-1);
    Swipe(-1);
    Drag({150, 50}, {190, 50});
    Frames(2);
    // The items are replaced in mid-turn, and the turn from the last page still ends on the middle
    // one.
    RunChunk("home:RemoveAllItem() fill('house.xml')");
    Frames(50);
    EXPECT_EQ(Call("x()"), "-300");

    // The list leaves the stage from within its own move script.
    RunChunk("home:SetEvent('onMove', 'home:removeFromParent()')");
    Swipe(-1);
    EXPECT_TRUE(scene().getChildren().empty());
}

}  // namespace
}  // namespace tavimor::test
