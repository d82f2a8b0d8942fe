/*
 * Takes CUIWindowManager from a table of windows through starting up, showing, closing, hiding and
 * freeing. Init loads the layouts, runs the callback it is given and then the modules' Init
 * functions; after that a window comes up through UIShow and leaves through UIHide, and its module
 * is told in functions named after the window. Being asked to close and being hidden are separate
 * steps: the modules made by Start only write a note, so a window stays up unless a script hides
 * it. Delayed hides and waiting windows move on with RunFrames.
 */
#include "windows/window_manager.h"

#include "engine/audio/sound_engine.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite_frame_cache.h"
#include "player/requests.h"
#include "protocol/stamina.h"
#include "support/engine/sounds.h"
#include "support/game/online_test.h"
#include "support/game/screen.h"
#include "ui/interface_manager.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

// The tests fill the fields by position, as in A, 2, 5 for name, group and zOrder, so their order
// matters. The group -1 means none.
struct WindowRow {
    const char* name;
    int group = -1;
    int zOrder = 0;
    int level = 0;
    int freeOnHide = 0;
    int freeOnShow = 0;
};

class Windows : public OnlineTest {
protected:
    // Each window is one button, and a Lua global of its name. Its module only leaves notes.
    void Start(std::initializer_list<WindowRow> windows) {
        RunChunk("notes = {} function note(text) notes[#notes + 1] = text end");
        std::vector<Record> records;
        for (const auto& [name, group, zOrder, level, freeOnHide, freeOnShow] : windows) {
            const std::string file = home.Write(name + std::string(".xml"),
                                                Layout(Widget("UISpriteButton", "button", {{0, 0}, {100, 100}})));
            // Ids differ from line numbers.
            records.push_back({100 - CountOf(records),
                               {{1, file.c_str()},
                                {3, name},
                                {4, zOrder},
                                {5, group},
                                {6, level},
                                {8, freeOnShow},
                                {9, freeOnHide}}});
            // Init publishes the window as a global, so a script can write Global:UIShow(A). A
            // test may redefine OnShow and OnClose after Start, and the new function is the one
            // that runs.
            RunChunk("local name = '" + std::string(name) + "'" + R"(
                _G[name .. '_Init'] = function() _G[name] = Global:GetUIInterface(name) end
                _G[name .. '_OnShow'] = function() note(name .. ':show') end
                _G[name .. '_OnClose'] = function() note(name .. ':close') end)");
        }
        // A row without a layout gives no window and runs no module, so it adds no failure to the
        // count checked below.
        records.push_back({1, {{1, ""}, {3, "NoLayout"}}});
        SetTable(Table::Windows, records);
        CUIWindowManager::SharedManager()->Init([] {});
        // The modules have no files, which stops nothing.
        EXPECT_THAT(TakeBoxes(), testing::Contains(testing::EndsWith("Open Failed")).Times(CountOf(windows)));
    }

    static std::string Notes() { return Screen::Notes(); }

    static std::string Shown() {
        std::string names;
        // The children are in drawing order, so the name furthest back comes first.
        for (engine::Node* window : CUIWindowManager::SharedManager()->GetUIRootLayer()->getChildren()) {
            names += dynamic_cast<CUIInterface&>(*window).GetName();
        }
        return names;
    }

    static bool IsFreed(const char* name) {
        return CUIInterfaceManager::sharedManager()->GetUIInterface(name)->GetUINodeByName("button")->IsResFreed();
    }

    static void AddImage(const std::string& name, engine::Color3 color) {
        engine::Image image(1, 1);
        image.pixels()[0] = engine::premultiplied(color, engine::kOpaque);
        engine::SpriteFrameCache::shared().add(name, *engine::create<engine::Texture>(std::move(image)));
    }

    static int Level() { return engine::Director::shared().touches().GetExclusiveLevel(); }
};

TEST(RootLayer, FitsTheInterfaceIntoTheScreen) {
    engine::Director::shared().setWinSize({400, 480});
    CUIWindowManager::SharedManager()->CreateUIRootLayer(nullptr);
    const engine::Node& root = *CUIWindowManager::SharedManager()->GetUIRootLayer();
    // 640 by 960 fits into 400 by 480 at the smaller scale, 480 / 960 = 0.5. That makes it 320
    // wide and leaves 40 on either side.
    EXPECT_EQ(root.convertToWorldSpace({0, 0}), (engine::Point{40, 0}));
    EXPECT_EQ(root.convertToWorldSpace({640, 960}), (engine::Point{360, 480}));
}

TEST(WindowTable, WithoutItNothingIsRegisteredOrRun) {
    bool registered = false;
    CUIWindowManager::SharedManager()->Init([&registered] { registered = true; });
    EXPECT_FALSE(registered);
    EXPECT_EQ(CUIWindowManager::SharedManager()->GetUIRootLayer(), nullptr);
}

TEST_F(Windows, StartByLoadingEveryLayoutThenRunTheModulesInTableOrderThenTheLogicScripts) {
    const std::string file = home.Write("Late.xml", Layout(Widget("UISpriteButton", "button", {})));
    // Late comes first in the table despite its higher id, so the expected notes tell table order
    // from id order. Columns 6 and 9 become the exclusive level and the exit-free flag, and the id
    // becomes the tag.
    SetTable(Table::Windows, {{9, {{1, file.c_str()}, {3, "Late"}, {6, 4}, {9, 1}}},
                              {2, {{1, home.Write("Early.xml", Layout("")).c_str()}, {3, "Early"}}}});
    SetTable(Table::LogicScripts, {{1, {{1, "logic"}}}});
    RunChunk(R"(notes = {} function note(text) notes[#notes + 1] = text end
                function Late_Init() note('Late') end function Early_Init() note('Early') end)");
    // The callback finds both windows loaded, and neither module has run yet.
    CUIWindowManager::SharedManager()->Init([] {
        const CUIInterface* late = CUIInterfaceManager::sharedManager()->GetUIInterface("Late");
        ASSERT_NE(late, nullptr);
        EXPECT_EQ(late->getTag(), 9);
        EXPECT_EQ(late->GetExclusiveLevel(), 4);
        EXPECT_TRUE(late->IsExitFree());
        ASSERT_NE(CUIInterfaceManager::sharedManager()->GetUIInterface("Early"), nullptr);
        RunChunk("note('registered')");
    });
    EXPECT_EQ(Notes(), "registered Late Early");

    // The modules and the logic script have no files.
    EXPECT_THAT(TakeBoxes(), ElementsAre("Lua Error: DoFile '47DA3EF5B9B600F5B88ECFA7EEF7DA00' Open Failed",
                                         "Lua Error: DoFile 'BD52641E301A028BF30A3D78EE60B595' Open Failed",
                                         "Lua Error: DoFile 'E77CF3BD75951F577B22424066DF41E8' Open Failed"));
}

TEST_F(Windows, AGroupIsAskedToCloseButNeverHidden) {
    Start({{"A", 2, 5}, {"B", 2, 1}, {"C"}, {"D"}});
    // B asks A, of the same group, to close, but leaves it up. The second B changes nothing, and
    // nil is accepted.
    RunChunk("for _, window in ipairs{A, C, D, B, B} do Global:UIShow(window) end Global:UIShow(nil)");
    EXPECT_EQ(Notes(), "A:show C:show D:show A:close B:show");
    EXPECT_EQ(Shown(), "CDBA");

    RunChunk("Global:UIHide(A)");
    EXPECT_EQ(Notes(), "");
    EXPECT_EQ(Call("Global:IsUIShow(A), Global:IsUIShow(B)"), "false true");

    // AllUIHide asks each window in turn to close, and C leaves during the round without D or B
    // being missed.
    RunChunk("function C_OnClose() note('C:hides') Global:UIHide(C) end Global:AllUIHide()");
    EXPECT_EQ(Notes(), "C:hides D:close B:close");
    EXPECT_EQ(Shown(), "DB");
}

TEST_F(Windows, KeepTheirWindowsWhenTheInterfaceManagerForgetsThem) {
    Start({{"A"}});
    // Only the lookup by name is lost, as the window manager holds on to its windows itself.
    CUIInterfaceManager::sharedManager()->RemoveAllUI();
    RunChunk("Global:UIShow(A)");
    EXPECT_EQ(Notes(), "A:show");
    EXPECT_EQ(Shown(), "A");
    EXPECT_EQ(CUIInterfaceManager::sharedManager()->GetUIInterface("A"), nullptr);
}

TEST_F(Windows, AWindowWaitsForTheOneItReplaces) {
    Start({{"A", 2}, {"B", 2}, {"C", 2}});
    // A hides itself 0.3 seconds after being asked, and until then its successor waits.
    RunChunk(R"(function A_OnClose() Global:UIHide(A, true, 0.3) end
                function C_OnShow() note(tostring(Global:IsUIShow(A))) end
                Global:UIShow(A) Global:UIShow(B))");
    RunFrames(1, 0);
    // C takes the waiting place of B. The time runs on from the first request: 0.2 + 0.2 passes
    // 0.3, whatever the later delay of 9 says.
    RunChunk("Global:UIShow(C)");
    RunFrames(1, 0.2F);
    EXPECT_EQ(Shown(), "A");
    RunChunk("Global:UIHide(A, true, 9)");
    RunFrames(1, 0.2F);
    EXPECT_EQ(Shown(), "C") << "C has displaced B, and A has kept its first delay";
    // The note true comes from C: A still counts as shown while C's show function runs.
    EXPECT_EQ(Notes(), "A:show true");

    // Showing C again calls off its pending hide, without a second run of its show function.
    RunChunk("Global:UIHide(C, true, 0.1) Global:UIShow(C)");
    RunFrames(1, 1);
    EXPECT_EQ(Shown(), "C");
    RunChunk("Global:UIHide(C, true)");
    EXPECT_EQ(Shown(), "") << "without a delay of its own, hiding is immediate";
    EXPECT_EQ(Notes(), "");

    // With an action delay time of 0, B does not wait for the nine seconds, so both are up.
    RunChunk(
        "Global:UIShow(A) Global:UIHide(A, true, 9) A_OnClose = function() end Global:SetUIActionDelayTime(0) "
        "Global:UIShow(B)");
    EXPECT_EQ(Shown(), "AB");
}

TEST_F(Windows, UngroupedWindowsWaitForAndDisplaceOneAnotherWithoutClosing) {
    Start({{"A"}, {"B"}, {"C"}});
    // Without a group, B still waits for A, which has a hide pending, and C then displaces B; no
    // close function runs.
    RunChunk("Global:UIShow(A) Global:UIHide(A, true, 0.5) Global:UIShow(B) Global:UIShow(C)");
    EXPECT_EQ(Shown(), "A");
    RunFrames(1, 0.5F);
    EXPECT_EQ(Shown(), "C");
    EXPECT_EQ(Notes(), "A:show C:show");
}

TEST_F(Windows, AModuleMayChangeWhatIsPendingAsItComesUp) {
    Start({{"A", 1}, {"B", 1}, {"C", 2}, {"D", 2}});
    // Both hides fall due in the same frame. D's function then calls off B, brings A back and
    // hides D itself, so the pending changes are altered while they are being carried out.
    RunChunk(R"(function D_OnShow() Global:UIHide(B) Global:UIShow(A) Global:UIHide(D) end
                Global:UIShow(A) Global:UIShow(C)
                Global:UIHide(A, true, 0.1) Global:UIHide(C, true, 0.1)
                Global:UIShow(B) Global:UIShow(D))");
    RunFrames(1, 0.2F);
    EXPECT_EQ(Shown(), "A");
}

TEST_F(Windows, OnlyTheHighestLevelTakesTouchesAndAWindowCanCloseItself) {
    // B lies below A but has the higher level, so it takes the first tap and hides itself; its
    // script still runs to the end. The second tap then reaches A.
    Start({{.name = "A", .zOrder = 9}, {.name = "B", .zOrder = 1, .level = 5, .freeOnHide = 1}});
    RunChunk(R"(A:GetUINodeByName('button'):SetEvent('Activate', 'note"A"')
                B:GetUINodeByName('button'):SetEvent('Activate', 'Global:UIHide(B) note"B"')
                Global:UIShow(A) Global:UIShow(B) Global:SetScriptFunctionGlobalSelect('note"click"') notes = {})");
    Screen::Tap({50, 50});
    Screen::Tap({50, 50});
    EXPECT_EQ(Notes(), "B click A click");

    // The width of 20.9 is cut to 20: a tap at 20.5 falls outside, one at exactly 20 still counts.
    RunChunk("Global:SetEventClipRect(0, 0, 20.9, 20) Global:SetEventClipTrig(true, false)");
    Screen::Tap({20.5F, 10});
    Screen::Tap({20, 10});
    EXPECT_EQ(Notes(), "A click");

    EXPECT_EQ(Level(), 0);
    RunChunk("Global:UIShow(B)");
    EXPECT_EQ(Level(), 5);
    SendRequest<PktCS_ReqBuyPhyStr>();
    RunFrames(1, 0);
    // The request raises the level to the largest 32-bit integer, which no window's level can
    // exceed.
    EXPECT_EQ(Level(), 2147483647);
}

TEST_F(Windows, AHigherWindowTakesTheTapWhateverTheOrderTheyCameUpIn) {
    Start({{.name = "Upper", .zOrder = 2}, {.name = "Lower", .zOrder = 1}});
    RunChunk(R"(Upper:GetUINodeByName('button'):SetEvent('Activate', 'note"Upper"')
                Lower:GetUINodeByName('button'):SetEvent('Activate', 'note"Lower"')
                Global:UIShow(Upper) Global:UIShow(Lower) notes = {})");
    Screen::Tap({50, 50});
    EXPECT_EQ(Notes(), "Upper");
}

TEST_F(Windows, ResourcesGoAsAWindowLeavesOrAFreeingOneComesUp) {
    Start({{.name = "Kept"}, {.name = "Gone", .freeOnHide = 1}, {.name = "Shown"}, {.name = "Big", .freeOnShow = 1}});
    RunChunk("Global:UIShow(Kept) Global:UIShow(Gone) Global:UIShow(Shown) Global:UIHide(Gone) Global:UIHide(Kept)");
    EXPECT_FALSE(IsFreed("Kept")) << "only a window of the exit-free kind lets its images go as it leaves";
    EXPECT_TRUE(IsFreed("Gone"));

    // Big frees what is hidden; Shown is still up, and Big itself is spared.
    RunChunk("Global:UIShow(Big)");
    EXPECT_TRUE(IsFreed("Kept"));
    EXPECT_FALSE(IsFreed("Shown"));
    EXPECT_FALSE(IsFreed("Big"));
    EXPECT_EQ(Notes(), "Kept:show Gone:show Shown:show Big:show");
}

TEST_F(Windows, AWindowThatClosesItselfUncoversTheOneBelow) {
    Start({{.name = "Below"}, {.name = "Above", .zOrder = 1, .freeOnHide = 1}});
    Canvas canvas(320, 320);
    AddImage("green.png", Screen::kGreen);
    AddImage("red.png", Screen::kRed);
    // The hide runs from the button's own event and lets go of the window's images as well, so the
    // tap has to outlast its own window.
    RunChunk(R"(Global:UIShow(Below) Global:UIShow(Above)
                Below:GetUINodeByName('button'):SetNormalImage('green.png')
                local close = Above:GetUINodeByName('button')
                close:SetNormalImage('red.png') close:SetEvent('Activate', 'Global:UIHide(Above)'))");
    canvas.DrawRunningScene();
    EXPECT_EQ(canvas.At(50, 50), Screen::kRed);

    Screen::Tap({50, 50});
    RunFrames();
    canvas.DrawRunningScene();
    EXPECT_EQ(canvas.At(50, 50), Screen::kGreen);
    EXPECT_EQ(Shown(), "Below");
}

TEST_F(Windows, EventsReachTheModuleOfTheWindowsId) {
    Start({{"A"}, {"B"}});
    // The loop reads parameters until HasEventParam denies one. A nil or a table ends the list, so
    // b never arrives, and of eleven numbers ten do.
    RunChunk(R"(function B_OnEvent(name)
                    local texts = {}
                    while Global:HasEventParam(#texts) == 1 do texts[#texts + 1] = Global:GetEventParam(#texts) end
                    note(name .. '(' .. table.concat(texts, ',') .. ')' .. select('#', Global:GetEventParam(#texts)))
                end
                Global:UICommandRegister(B, 'GED_SHOW_PROMPT')
                Global:PushEvent('GED_SHOW_PROMPT', 'a', nil, 'b')
                Global:PushEvent('GED_SHOW_PROMPT', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)
                Global:AddDelayGroupCommand('kept', 0.5, 'GED_SHOW_PROMPT', 'late', {})
                Global:AddDelayGroupCommand('dropped', 0.5, 'GED_SHOW_PROMPT', 'never')
                Global:ClearDelayGroupCommand('dropped'))");
    RunFrames();
    EXPECT_EQ(Notes(), "GED_SHOW_PROMPT(a)0 GED_SHOW_PROMPT(1,2,3,4,5,6,7,8,9,10)0");
    RunFrames(2, 0.5F);
    EXPECT_EQ(Notes(), "GED_SHOW_PROMPT(late)0");
    // Outside an event HasEventParam gives 0 and GetEventParam no value at all, so the result is a
    // lone 0.
    EXPECT_EQ(Call("Global:HasEventParam(0), Global:GetEventParam(0)"), "0");

    RunChunk("Global:UICommandRegister(A, 'GED_NONSENSE')");
    EXPECT_THAT(TakeBoxes(), ElementsAre("Event Error: Event 'GED_NONSENSE' Not Found!"));
}

TEST_F(Windows, HiddenWindowsAreFreedEveryMinuteOnceNoneHasJustComeUp) {
    Start({{"A"}, {"B"}});
    RunChunk("Global:UIShow(A) Global:UIHide(A)");
    RunFrames(1, 58);
    // 58 + 3 seconds pass the minute, but B has just come up, so the freeing waits for the next
    // frame.
    RunChunk("Global:UIShow(B)");
    RunFrames(1, 3);
    EXPECT_FALSE(IsFreed("A"));
    RunFrames(1, 0.1F);
    EXPECT_TRUE(IsFreed("A"));
    EXPECT_FALSE(IsFreed("B"));

    RunChunk("Global:UIShow(A) Global:UIHide(A) Global:FreeUnusedUIRes()");
    EXPECT_TRUE(IsFreed("A"));

    // The change to the login state takes all windows down without a note from their modules, and
    // frees their images.
    RunChunk("GameState:StateChangeToRun() notes = {} GameState:StateChangeToLogin()");
    EXPECT_EQ(Shown() + Notes(), "");
    EXPECT_TRUE(IsFreed("B"));
}

TEST_F(Windows, AWideScreenLoadsTheWideLayoutAndShowingStartsTheMusic) {
    engine::Director::shared().setWinSize({720, 1280});
    const std::string wide = home.Write("Bag_16_9.xml", Layout(Widget("UISpriteButton", "button", {})));
    const std::string music = home.Write("bag.wav", LongWav());
    // Column 2 names the layout for a wide screen. It is the one loaded at 720 by 1280, so no file
    // is needed for column 1.
    SetTable(Table::Windows, {{7, {{1, "ui/Bag.xml"}, {2, wide.c_str()}, {3, "Bag"}, {7, music.c_str()}}}});
    RunChunk("function Bag_Init() end function Bag_OnShow() end");
    CUIWindowManager& windows = *CUIWindowManager::SharedManager();
    windows.Init([] {});
    TakeBoxes();
    EXPECT_EQ(windows.GetUIInterfaceNameByBaseName("Bag"), "Bag_16_9");
    EXPECT_EQ(windows.GetUIInterfaceNameByBaseName("Bag_16_9"), "");

    windows.UIShow(*windows.GetUIInterfaceByTag(7));
    EXPECT_EQ(engine::SoundEngine::shared().backgroundMusic(), music);
    // A call by name frees the images even while the window is up.
    windows.FreeUIWindowRes("Bag_16_9");
    EXPECT_TRUE(IsFreed("Bag_16_9"));
}

TEST_F(Windows, AWindowIsAlsoFoundUnderItsWideName) {
    Start({{"Shop_16_9"}});
    // The window is registered under its suffixed name, and the plain one still finds it.
    ExpectCalls({{"Global:GetUIInterface('Shop'):GetName()", "Shop_16_9"},
                 {"Global:GetUIInterface('Bag')", "Not Found UIInterface = Bag"},
                 {"Global:UIShow(5)", "ToLua Error 'CGlobalScriptFuntion::UIShow' Param 2 is not CUIInterface."}});
}

}  // namespace
}  // namespace tavimor::test
