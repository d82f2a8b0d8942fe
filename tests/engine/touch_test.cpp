/*
 * Drives the touch dispatcher and the menus with presses, moves and lifts and compares a log of
 * what was called, so order, gaps and extra calls all show. Listeners and the menu's script runner
 * write to the same log, which heard returns and empties, so each check covers the events since
 * the one before.
 */
#include <gtest/gtest.h>

#include "engine/input/menu.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/script_runner.h"
#include "support/engine/stage.h"

namespace tavimor::engine {
namespace {

// Notes its name and the phase of everything it is handed.
struct Listener : TouchDelegate {
    Listener(std::string& log, std::string name) : log(log), name(std::move(name)) {}

    // Returning true claims the touch, so its end is delivered here too. whenPressed runs while
    // the dispatcher is still in the middle of its pass.
    bool onTouchBegan(const Touch&) override {
        note("down");
        whenPressed();
        return true;
    }
    void onTouchMoved(const Touch&) override { note("move"); }
    void onTouchEnded(const Touch&) override { note("up"); }
    void onTouchesBegan(std::span<const Touch>) override { note("down"); }
    void onTouchesMoved(std::span<const Touch>) override { note("move"); }
    void note(const char* phase) { log += name + ":" + phase + " "; }

    std::string& log;
    std::string name;
    std::function<void()> whenPressed = [] {};
};

class TouchTest : public testing::Test, public test::Stage {
protected:
    std::string heard() { return std::exchange(log, {}); }
    std::string tap(Point where = {10, 10}) {
        press(where);
        lift(where);
        return heard();
    }

    TouchDispatcher& touches = Director::shared().touches();
    std::string log;
    Listener a{log, "a"};
    Listener b{log, "b"};
};

TEST_F(TouchTest, HandlersAreServedByPriorityUntilOneSwallows) {
    Listener standard(log, "s");
    // Targeted delegates go before standard ones whatever the priority. Even at -9, s hears
    // nothing as long as a swallows the touches.
    touches.addStandardDelegate(&standard, -9);
    touches.addTargetedDelegate(&a, 1, true);
    touches.addTargetedDelegate(&b, 0, false);
    EXPECT_EQ(tap(), "b:down a:down b:up a:up ");
    touches.setPriority(&a, -1);
    // Now a comes before b, which no longer sees the touch that a swallows.
    EXPECT_EQ(tap(), "a:down a:up ");
    touches.removeDelegate(&a);
    press({1, 1});
    move({1, 1});
    EXPECT_EQ(heard(), "b:down s:down s:move ");
}

TEST_F(TouchTest, TheExclusiveLevelWithholdsOnlyNewTouches) {
    touches.addTargetedDelegate(&a, 0, false);
    touches.addTargetedDelegate(&b, 1, false);
    a.SetExclusiveLevel(-2);
    b.SetExclusiveLevel(3);
    press({1, 1});
    // A new touch goes only to delegates whose level is at least this one: 3 admits b and shuts
    // out a, and 4 shuts out both. The touch that a has already claimed still ends there.
    touches.SetExclusiveLevel(3);
    lift({1, 1});
    EXPECT_EQ(heard(), "a:down b:down a:up b:up ");
    EXPECT_EQ(tap(), "b:down b:up ");
    touches.SetExclusiveLevel(4);
    EXPECT_EQ(tap(), "");
}

TEST_F(TouchTest, TheEventClipDropsTouchesOutsideAndAllMoves) {
    touches.addTargetedDelegate(&a, 0, true);
    // A clip of no size still contains its own corner, so (5, 20) passes and (6, 20) does not.
    touches.setEventClip({{5, 20}, {0, 0}});
    touches.setEventClipTrig(true, true);
    EXPECT_EQ(tap({6, 20}), "");
    press({5, 20});
    move({50, 50});
    lift({50, 50});
    EXPECT_EQ(heard(), "a:down a:up ");

    // A touch outside the clip does not hold back a group whose last touch is inside.
    const TouchPoint lastInside[] = {{1, {99, 99}}, {2, {5, 300}}};
    touches.touchesBegan(lastInside);
    EXPECT_EQ(heard(), "a:down a:down ");
}

TEST_F(TouchTest, ChangesWaitForTheEndOfThePassButADestroyedDelegateIsGoneAtOnce) {
    auto doomed = std::make_unique<Listener>(log, "doomed");
    Listener late(log, "late");
    touches.addTargetedDelegate(&a, 0, false);
    touches.addTargetedDelegate(doomed.get(), 1, false);
    touches.addTargetedDelegate(&b, 2, false);
    // The three changes fall in the middle of a pass. The destroyed listener must not be called
    // again, b still gets this press but not its end, and late has to wait for the next touch.
    a.whenPressed = [&] {
        doomed.reset();
        touches.removeDelegate(&b);
        touches.addTargetedDelegate(&late, 3, false);
    };
    EXPECT_EQ(tap(), "a:down b:down a:up ");
    // The second press runs the same changes again; adding late twice does not make it hear
    // anything twice.
    EXPECT_EQ(tap(), "a:down late:down a:up late:up ");
}

class MenuTest : public TouchTest {
protected:
    MenuTest() {
        setScriptRunner([this](const std::string& text) {
            log += text + " ";
            if (text == "close") scene().removeAllChildren();
        });
        // The item was created autoreleased, so it has to join the menu before the first frame
        // ends.
        menu->addChild(item);
        menu->setTouchEnabled(true);
        item->setContentSize({20, 20});
        item->setEnabled(true);
        item->setScriptFunctionOnSelect("select");
        item->setScriptFunctionOnUnselect("unselect");
        item->setScriptFunction("activate");
        MenuItem::setScriptFunctionGlobalOnSelect("global");
        for (auto image : {MenuItem::Image::Normal, MenuItem::Image::Selected}) item->setImage(image, create<Node>());
    }

    Menu* menu = add<Menu>();
    MenuItem* item = create<MenuItem>();
};

TEST_F(MenuTest, ATapRunsTheTextsInOrderAndSlidingOffActivatesNothing) {
    // The text shared by all items runs last, after the item's own activation.
    EXPECT_EQ(tap(), "select unselect activate global ");
    press({10, 10});
    EXPECT_TRUE(item->getImage(MenuItem::Image::Selected)->isVisible());
    EXPECT_FALSE(item->getImage(MenuItem::Image::Normal)->isVisible());
    // The item is 20 wide, so 30 lies outside it: the move unselects it and the lift finds nothing
    // to activate.
    move({30, 10});
    lift({30, 10});
    EXPECT_EQ(heard(), "select unselect ");

    item->setEnabled(false);
    EXPECT_EQ(tap(), "");
    EXPECT_TRUE(item->getImage(MenuItem::Image::Normal)->isVisible());
}

TEST_F(MenuTest, AMenuSwitchedOffUnderTheFingerWorksAgainLater) {
    press({10, 10});
    menu->setTouchEnabled(false);
    lift({10, 10});
    menu->setTouchEnabled(true);
    // Switching off drops the touch without running unselect, and the lift is ignored, so a lone
    // select stands before the full tap.
    EXPECT_EQ(tap(), "select select unselect activate global ");
}

TEST_F(MenuTest, AnActivationMayDestroyTheMenu) {
    // Ends the frame so that the pool lets go of menu and item. The scene is then the last owner,
    // and "close" destroys them while the activation is still running.
    step(0);
    item->setScriptFunction("close");
    // The global text still runs although the item that started it is gone.
    EXPECT_EQ(tap(), "select unselect close global ");
    EXPECT_EQ(tap(), "");
}

}  // namespace
}  // namespace tavimor::engine
