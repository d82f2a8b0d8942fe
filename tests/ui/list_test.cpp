/*
 * Drives a scrolling list through Lua calls and simulated touches, then checks where its items
 * lie, what is drawn and which events fire. The fixture builds a window with one list whose events
 * are recorded as notes, so a test acts, lets time pass with step or Frames, and reads Offset,
 * Notes or pixel counts. Positions have y pointing up: a larger vertical offset lifts the content
 * and brings later items into view. Order matters, because reading the notes also empties them.
 */
#include "ui/widgets/list.h"

#include "engine/backend/window.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "support/game/screen.h"
#include "ui/interface_manager.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

class List : public Screen {
protected:
    // A view of 200 by 250 at the screen's origin, with items of 80 by 100 that are each one button, 10 apart.
    void ShowList(int items, CUIDataOutput properties = {}) {
        // An item is red at rest and green while its button is pressed, so counting pixels of a
        // colour tells how much of either state is on screen.
        AddFile("item.xml", Layout(Widget("UISpriteButton", "button", {{0, 0}, {80, 100}},
                                          {{"NormalImage", "red.png"}, {"SelelctImage", "green.png"}})));
        properties.push_back({"ItemDist", "10"});
        window_ = &Show(Widget("UIList", "list", {{0, 0}, {200, 250}}, properties));
        // fill numbers its buttons from index 0, so it expects an empty list; on a filled one it
        // would rewrite the events of the first items instead of the new ones'.
        RunChunk(R"(
            function button(index) return list:GetListItem(index):GetUINodeByName('button') end
            function fill(count)
                for i = 0, count - 1 do
                    list:AddListItemWithUIFile('item.xml')
                    button(i):SetEvent('Activate', 'note"tap' .. i .. '"')
                end
            end
            function places()
                local all = {}
                for i = 1, list:GetListItemTotalNum() do all[i] = table.concat({list:GetListItem(i - 1):getPosition()}, ',') end
                return unpack(all)
            end
            for _, event in ipairs{'OnLeft', 'OnRight', 'OnMoveEnd'} do list:SetEvent(event, 'note"' .. event .. '"') end
            fill()" +
                 std::to_string(items) + ")");
    }

    // A turn of the wheel, handed over as the Java side hands touches over: in window pixels from the top left.
    static void Wheel(engine::Point pointer, float notches) {
        using enum engine::WindowEvent::Kind;
        engine::TouchDispatcher& touches = engine::Director::shared().touches();
        // One turn becomes a series of events, all sent under touch id 0, so that the dispatcher
        // takes them for one finger.
        for (const engine::WindowEvent& event : engine::wheelDrag(pointer.x, pointer.y, notches)) {
            const engine::TouchPoint point{0, {event.x, event.y}};
            if (event.kind == TouchDown) touches.touchesBegan({&point, 1});
            if (event.kind == TouchMove) touches.touchesMoved({&point, 1});
            if (event.kind == TouchUp) touches.touchesEnded({&point, 1});
            if (event.kind == TouchCancel) touches.touchesCancelled({&point, 1});
        }
    }

    CUIMenu& Menu() const { return dynamic_cast<CUIList&>(*window_->GetUINodeByName("list")).GetMenu(); }
    engine::Point Offset() const { return Menu().getPosition(); }

    CUIInterface* window_ = nullptr;
};

// In the column x is (200 - 80) / 2 = 60 and y is 250 - 10 - 100 = 140, then 110 less per item. In
// the row x grows by 80 + 10. In the matrix MatrixItemDist is the sideways gap: 5, then 5 + 80 + 5
// = 90, and the third item starts a new line.
TEST_F(List, LaysItemsOutInAColumnARowOrAMatrix) {
    ShowList(3, {{"MatrixItemDist", "5"}});
    EXPECT_EQ(Call("places()"), "60,140 60,30 60,-80");
    RunChunk("list:SetListType(1) list:SetDockType(2)");
    EXPECT_EQ(Call("places()"), "60,140 60,30 60,-80") << "not before the size is next set";
    RunChunk("list:SetSize(200, 250)");
    EXPECT_EQ(Call("places()"), "0,150 90,150 180,150");
    RunChunk("list:SetListType(2) list:SetSize(200, 250)");
    EXPECT_EQ(Call("places()"), "5,140 90,140 5,30");

    // The insert at 0 moves second from index 1 to 2, and both removals at 3 take only what lies
    // behind it. Removing at -1 and adding nil, an item already held or the list's own window
    // change nothing.
    RunChunk(R"(second = list:GetListItem(1)
                list:AddListItemWithUIFileAtIndex('item.xml', 0) list:AddListItemWithUIFileAtIndex('item.xml', -2)
                list:RemoveItem(3) list:RemoveItem(3) list:RemoveItem(-1)
                list:AddListItem(nil) list:AddListItem(second) list:AddListItem(window))");
    ExpectCalls({{"places()", "5,140 90,140 5,30"}, {"list:GetListItem(2) == second, list:GetListItem(3)", "true"}});
}

// Tags stay with their items while indexes shift: removing one tag twice takes out one item, and
// the last item keeps its tag at its new index 1. Tags go on growing across menus.
TEST_F(List, ItsMenuRemovesAnItemByTagAndMayBeMadeWithOne) {
    ShowList(3);
    const int middle = Menu().GetUIItem(1)->getTag();
    const int last = Menu().GetUIItem(2)->getTag();
    Menu().RemoveItem(middle);
    Menu().RemoveItem(middle);
    EXPECT_EQ(Call("places()"), "60,140 60,30");
    EXPECT_EQ(Menu().GetUIItem(1)->getTag(), last);

    const engine::Ref<CUIInterface> item = CUIInterfaceManager::sharedManager()->CreateMenuChildNode("item.xml");
    const engine::Ref<CUIMenu> menu = CUIMenu::UIMenuWithUIItem(*item);
    EXPECT_EQ(menu->GetUIItemNum(), 1);
    EXPECT_EQ(menu->GetUIItem(0), item.get());
    EXPECT_GT(item->getTag(), last);
    EXPECT_EQ(Menu().AddUIItem(*item, CUIMenu::kAppend), engine::kNoTag) << "it is another menu's";
    EXPECT_EQ(Menu().GetUIItemNum(), 2);
}

TEST_F(List, GlidesOnAfterADragAndPassesATapToTheItemThere) {
    ShowList(10);
    press({100, 50});
    EXPECT_EQ(Draw().Count(kGreen), 80 * 100);
    // The first 40 start at the end and count at 0.35, which gives 14; the next 10 start between
    // the ends and count in full, which makes 24.
    move({100, 90});
    EXPECT_FLOAT_EQ(Offset().y, 14) << "damped while at the end";
    move({100, 100});
    lift({100, 100});
    EXPECT_EQ(Draw().Count(kGreen), 0);

    // Twice the last step, less 5 a second.
    step(0.2F, 3);
    // The glide starts at 2 * 10 = 20 a step and loses 5 * 0.2 = 1 before each one, hence 19, 18
    // and 17.
    EXPECT_FLOAT_EQ(Offset().y, 24 + 19 + 18 + 17);
    // A touch that strays by 30 points is still a tap, one by 31 is not. Both end on the same
    // item, which spans x from 60 to 140, so the distance decides. At offset 78 item 2 covers y
    // from -2 to 98.
    Drag({100, 20}, {130, 20});
    Frames(5);
    EXPECT_FLOAT_EQ(Offset().y, 78) << "a tap stops it";
    EXPECT_EQ(Notes(), "tap2");
    Drag({100, 20}, {131, 20});
    EXPECT_EQ(Notes(), "");

    Drag({100, 20}, {100, 220});
    Frames(38);
    // Ten items take 1100; less the view's 250, plus a margin of 10 below the last item, the end
    // is at 860.
    EXPECT_EQ(Offset().y, 10 * 110 - 250 + 10);
    EXPECT_EQ(Notes(), "OnMoveEnd");
}

// A notch is 48 pixels. The finger slows to a stop, so the list glides less than 2 points on.
TEST_F(List, TheWheelScrollsItAsADragThatComesToRestAndTapsNothing) {
    ShowList(10);
    // Index 2 stands for 2 * 110 = 220, far enough from both ends, 0 and 860, that neither damping
    // nor the spring changes the distances below.
    RunChunk("list:SetListPosByIndex(2)");
    Wheel({100, 250}, -1);
    EXPECT_FLOAT_EQ(Offset().y, 220 + 48) << "towards the user, it brings later items up";
    Frames(38);
    EXPECT_NEAR(Offset().y, 220 + 48, 2);
    EXPECT_EQ(Notes(), "OnMoveEnd");

    Wheel({100, 250}, 2.5F);
    Frames(38);
    EXPECT_NEAR(Offset().y, 220 + 48 - 120, 2);
    Wheel({100, 250}, 0.05F);
    Frames(38);
    EXPECT_EQ(Notes(), "OnMoveEnd OnMoveEnd") << "not even a short turn taps the item under the pointer";
    EXPECT_EQ(Draw().Count(kGreen), 0);
}

TEST_F(List, SpringsBackFromBeyondItsEndsOrStopsThere) {
    ShowList(3);
    // Pulling 200 down at the top end is damped to 200 * 0.35 = 70. The spring covers 40 in 0.02
    // s, and its next step stops at 0 instead of running on from -30 to 10.
    Drag({100, 240}, {100, 40});
    EXPECT_FLOAT_EQ(Offset().y, -70);
    step(0.02F);
    EXPECT_FLOAT_EQ(Offset().y, -30);
    step(0.02F, 3);
    EXPECT_EQ(Offset().y, 0);
    EXPECT_EQ(Notes(), "OnMoveEnd");

    RunChunk("list:SetMoveOutBoundEnable(false)");
    Drag({100, 240}, {100, 40});
    EXPECT_EQ(Offset().y, 0);
    // The position 2 * 110 = 220 is taken as it is, though three items end at 330 - 250 + 10 = 90;
    // the frames that follow bring the list back. Index 3 is one past the last item and raises an
    // assert.
    RunChunk("list:SetListPosByIndex(2)");
    EXPECT_EQ(Offset().y, 220);
    Frames(5);
    EXPECT_EQ(Offset().y, 90);

    RunChunk("list:SetListPosByIndex(3)");
    EXPECT_THAT(Boxes(), ElementsAre(testing::ContainsRegex("^Assert error: .* function:SetListPosByIndex line:")));
}

TEST_F(List, FindsTheItemsInViewAndKeepsItsRestWhenEmptied) {
    ShowList(5);
    RunChunk("list:SetMenuPos(0, 275)");
    // The view reaches from 25 to 275 below the top: items 2, 3 and 4 of 100 each, 10 apart.
    const auto [first, count] = Menu().GetItemIndexInRegion();
    // Item i starts 10 + 110 * i below the top of the content. At offset 275 the view of 250 ends
    // at 525, so item 2 (230 to 330) and item 4 (450 to 550) are cut by its edges and still count.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(count, 3);

    RunChunk("list:RemoveAllItem()");
    EXPECT_EQ(Offset(), engine::Point{});
    EXPECT_EQ(Menu().GetItemIndexInRegion().first, -1);
    EXPECT_EQ(Menu().GetItemIndexInRegion().count, 0);
    RunChunk("fill(3) list:RecoverPos()");
    EXPECT_EQ(Offset(), (engine::Point{0, 330 - 250 + 10})) << "the old rest, within the new ends";
}

TEST_F(List, ACancelledTouchTapsNothingAndLeavesNoGestureBehind) {
    ShowList(3);
    press({100, 200});
    EXPECT_EQ(Draw().Count(kGreen), 80 * 100);
    cancel({100, 200});
    EXPECT_EQ(Draw().Count(kGreen), 0);
    EXPECT_EQ(Notes(), "");

    // A cancel after a scroll leaves the list to spring back as a lift does: 100 down gives -35,
    // which one spring step of up to 40 covers.
    press({100, 200});
    move({100, 100});
    cancel({100, 100});
    EXPECT_FLOAT_EQ(Offset().y, -35);
    step(0.02F);
    EXPECT_EQ(Offset().y, 0) << "springs back";
    EXPECT_EQ(Notes(), "OnMoveEnd");

    RunChunk("list:SetGestureHorizontalEnable(true)");
    // This gesture runs sideways, so a direction kept from the cancelled scroll would show as a
    // vertical offset. A swipe is not damped, and a finger going left reports OnRight.
    press({150, 100});
    move({60, 100});
    EXPECT_EQ(Offset(), (engine::Point{-90, 0})) << "a swipe, not the last touch's scroll";
    lift({60, 100});
    EXPECT_EQ(Notes(), "OnRight");
}

TEST_F(List, ASwipeTurnsThePageWhenItIsLongOrFast) {
    ShowList(3);
    RunChunk("list:SetGestureHorizontalEnable(true) list:SetTurnPageThreShold('Distance', 100)");
    // The threshold is set to 100. A swipe of 110 in 11 steps is long enough, while 90 in steps of
    // 10 is neither long nor fast. In a single step 40 is fast enough and 34 is not.
    const struct {
        float toX;
        int moves;
        const char* notes;
    } swipes[] = {{40, 11, "OnRight"}, {60, 9, ""}, {190, 1, "OnLeft"}, {184, 1, ""}};
    for (const auto& [toX, moves, notes] : swipes) {
        Drag({150, 100}, {toX, 100}, moves);
        EXPECT_EQ(Notes(), notes) << toX;
        EXPECT_EQ(Offset(), engine::Point{});
    }

    // The finger ends 139 to the left, past the distance of 100, but its last step of 1 to the
    // right keeps the page from turning.
    press({150, 100});
    move({10, 100});
    move({11, 100});
    EXPECT_EQ(Offset().x, -139);
    lift({11, 100});
    EXPECT_EQ(Notes(), "") << "its last step went back";

    // 60 up over 100 across is about 31 degrees. The scroll is damped to 60 * 0.35 = 21.
    Drag({150, 100}, {50, 160});
    EXPECT_EQ(Offset(), (engine::Point{0, 21})) << "steeper than 30 degrees scrolls";
    RunChunk("list:SetGestureVerticalEnable(false)");
    Drag({150, 100}, {150, 160});
    EXPECT_EQ(Offset(), (engine::Point{0, 21}));
}

TEST_F(List, AFirstMoveOfNoLengthIsNoSwipe) {
    ShowList(3);
    RunChunk("list:SetGestureHorizontalEnable(true)");
    press({150, 100});
    // A move of no length has no angle to tell a swipe from a scroll, so the choice has to wait
    // for the next move, which goes straight up.
    move({150, 100});
    move({150, 160});
    EXPECT_EQ(Offset(), (engine::Point{0, 21}));
}

TEST_F(List, ARowFollowsTheFingerAndSnapsBackToItsEnds) {
    ShowList(5, {{"UIListType", "InRows"}});
    RunChunk("list:SetGestureHorizontalEnable(true) list:SetIsAutoOnHorizonetal(true)");
    // Five steps of 20 shift the row by 35 in all, so here the factor of 0.35 holds for the whole
    // drag.
    Drag({190, 10}, {90, 10}, 5);
    Frames(2);
    EXPECT_FLOAT_EQ(Offset().x, -35);
    EXPECT_EQ(Notes(), "OnMoveEnd OnMoveEnd");

    // Index 4 asks for 4 * 90 = 360, beyond the end at 260, and a single frame takes the row back.
    RunChunk("list:SetListPosByIndex(4)");
    EXPECT_EQ(Offset().x, -360);
    Frames(1);
    EXPECT_EQ(Offset().x, -(5 * 90 - 200 + 10));
}

TEST_F(List, ClipsOnRequestAndShowsItsSideBar) {
    ShowList(10, {{"SideBarFile", "blue.png"}});
    RunChunk("list:SetSize(200, 220) list:SetMenuPos(0, 50) list:RecoverPos()");
    // At offset 50 item 0 sticks out 40 above the list: it is drawn whole without the cut and
    // loses those 40 with it. Item 2 shows 40 either way, because the list's lower edge is also
    // the screen's.
    EXPECT_EQ(Draw().Count(kRed), 80 * (100 + 100 + 40));
    RunChunk("list:SetViewCut(true)");
    EXPECT_EQ(Draw().Count(kRed), 80 * (60 + 100 + 40));
    // A fifth of the content is in view.
    EXPECT_EQ(Draw().Count(kBlue), 10 * 44);
    // The bar starts 220 * 50 / 1100 = 10 below the top and is 10 wide at the right edge.
    EXPECT_EQ(Draw().Count(kBlue, {{190, 220 - 10 - 44}, {10, 44}}), 10 * 44);
    EXPECT_EQ(Call("list:HasListFilled()"), "true");

    // Two items take 2 * 110 = 220, exactly the view's height, which already counts as fitting, so
    // no bar is drawn.
    RunChunk("list:RemoveAllItem() fill(2)");
    EXPECT_EQ(Draw().Count(kBlue), 0);
}

// The bar is fitted only when items are laid out, so until then it stands at the list's full height.
TEST_F(List, ShowsItsWholeSideBarUntilItFirstHoldsAnItem) {
    ShowList(0, {{"SideBarFile", "blue.png"}});
    EXPECT_EQ(Draw().Count(kBlue), 10 * 250);
    RunChunk("fill(1)");
    EXPECT_EQ(Draw().Count(kBlue), 0);
}

TEST_F(List, ASideBarIsMadeFromItsImages) {
    const engine::Size size{200, 200};
    // A missing track leaves the bar alone; a missing bar makes no side bar.
    const struct {
        const char* base;
        const char* bar;
        bool made;
        int boxes;
        int trackPixels;
    } cases[] = {
        {"blue.png", "red.png", true, 0, 10 * 150}, {"none.png", "red.png", true, 0, 0}, {"", "red.png", true, 1, 0},
        {"blue.png", "none.png", false, 0, 0},      {"blue.png", "", false, 1, 0},
    };
    for (const auto& [base, bar, made, boxes, trackPixels] : cases) {
        const engine::Ref<CCSideBar> sideBar = CCSideBar::create(base, bar, 10, size);
        EXPECT_EQ(sideBar != nullptr, made) << base << " " << bar;
        EXPECT_EQ(CountOf(Boxes()), boxes) << base << " " << bar;
        if (!sideBar) continue;
        EXPECT_FALSE(sideBar->initWithBase(base, bar, 10, size)) << "it has its bar";
        EXPECT_EQ(CountOf(Boxes()), boxes);

        scene().addChild(sideBar);
        // A quarter of the content is in view, scrolled down by 300 of its 800 points.
        sideBar->updateBar(300, 800);
        // The bar is 200 * 200 / 800 = 50 tall and starts 200 * 300 / 800 = 75 below the top,
        // which puts its lower edge at y = 75. A track shows in the 150 that remain.
        const Canvas& canvas = Draw();
        EXPECT_EQ(canvas.Count(kRed), 10 * 50);
        EXPECT_EQ(canvas.Count(kRed, {{190, 75}, {10, 50}}), 10 * 50);
        EXPECT_EQ(canvas.Count(kBlue), trackPixels);
        sideBar->removeFromParent();
    }
}

TEST_F(List, ItsItemsImagesCanBeFreedAndBroughtBack) {
    ShowList(2);
    Menu().FreeRes();
    EXPECT_EQ(Draw().Count(kRed), 0);
    Menu().ReCreateRes();
    EXPECT_EQ(Draw().Count(kRed), 2 * 80 * 100);
}

// Both handlers destroy or detach what is still handling the tap. Index 19 puts its item at the
// top with offset 2090, past the end at 1960; a spring back before the tap would bring item 18
// under the finger.
TEST_F(List, AnItemMayEmptyItsOwnListOrCloseItsWindow) {
    ShowList(20);
    // The last items are not pooled, so they die at once.
    RunChunk(R"(list:SetListPosByIndex(19) last = button(19)
                last:SetEvent('Unselect', 'list:RemoveAllItem() fill(1) collectgarbage()'))");
    Tap({100, 200});
    EXPECT_EQ(Notes(), "tap19");
    EXPECT_EQ(Call("last:GetName()"), "");

    // After the refill button(0) belongs to the one new item. Its tap takes the window out of the
    // scene, and once put back the window has an empty list.
    RunChunk("button(0):SetEvent('Activate', 'window:removeFromParent()')");
    Tap({100, 200});
    scene().addChild(window_);
    EXPECT_EQ(Call("list:GetListItemTotalNum()"), "0");
}

// The list becomes the window's parent while the window still passes its opacity on to the list.
// With the two tied in a ring, SetOpacity must reach both and still come to an end.
TEST_F(List, AWindowThatBecomesAnItemOfItsOwnListStillFades) {
    ShowList(0);
    RunChunk("list:removeFromParent() window:removeFromParent() list:AddListItem(window) window:SetOpacity(7)");
    EXPECT_EQ(Call("list:GetListItem(0) == window, window:GetOpacity(), list:getOpacity()"), "true 7 7");
}

// Of 16 windows the first 15 survive RemoveAllItem, and the sixteenth, spare, dies. The one handed
// out again has its red picture back, is enabled and has lost its Activate handler, so a tap notes
// nothing.
TEST_F(List, ReusesFifteenItemWindowsResetToTheirLayout) {
    ShowList(16);
    RunChunk(R"(button(0):SetNormalImage('blue.png') button(0):SetEnable(false)
                first, kept, spare = list:GetListItem(0), list:GetListItem(14), list:GetListItem(15)
                list:RemoveAllItem() list:AddListItemWithUIFile('item.xml'))");
    ExpectCalls(
        {{"list:GetListItem(0) == first, button(0):IsEnable(), kept:GetName(), spare:GetName()", "true true item"}});
    EXPECT_EQ(Draw().Count(kRed), 80 * 100);
    Tap({100, 200});
    EXPECT_EQ(Notes(), "");

    // A window that a list holds is spared: first still answers, while kept is gone and adds no
    // value to the result.
    CUIInterfaceManager::sharedManager()->RemoveUnusedMenuChildNode();
    EXPECT_EQ(Call("first:GetName(), kept:GetName()"), "item");
}

// Emptying the pools leaves a window alone while the list holds it, but it no longer returns to a
// pool. RemoveAllItem therefore destroys first, and the next item from the same file is a new
// window.
TEST_F(List, ItemWindowsOutsideThePoolsLiveOnlyWhileTheListHoldsThem) {
    ShowList(2);
    RunChunk("first = list:GetListItem(0)");
    CUIInterfaceManager::sharedManager()->RemoveAllMenuChildNode();
    EXPECT_EQ(Call("first:GetName()"), "item");
    RunChunk("list:RemoveAllItem() list:AddListItemWithUIFile('item.xml')");
    EXPECT_EQ(Call("list:GetListItem(0) == first, list:GetListItem(0):GetName(), first:GetName()"), "false item");
}

}  // namespace
}  // namespace tavimor::test
