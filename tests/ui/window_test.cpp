/*
 * Builds CUIInterface windows from layout text and checks the tree of widgets behind them: how a
 * point finds a widget, what exists before the first showing, how nodes are added, moved, detached
 * and exported, and how the Lua methods treat their arguments. Load makes a window without putting
 * it into the scene; once it is there, its widgets are set up and registered. The shared
 * CUIInterfaceManager finds windows by name, while widget tags go on counting from one window to
 * the next.
 */
#include "engine/actions/tweens.h"
#include "support/files.h"
#include "support/game/screen.h"
#include "ui/interface_manager.h"
#include "ui/layout/data_cache.h"
#include "ui/layout/layout_file.h"

namespace tavimor::test {
namespace {

using Window = Screen;
using testing::ElementsAre;

TEST_F(Window, HitsTheDeepestLatestWidgetWhereItIsDrawn) {
    // The tags are 1 to 5, in this order.
    CUIInterface& window =
        Show(Widget("UICustom", "panel", {{150, 120}, {100, 40}}, {{"AnchorType", "Center"}},
                    Widget("UISpriteButton", "under", {{0, 0}, {30, 30}}) +
                        Widget("UISpriteButton", "over", {{20, 0}, {200, 30}})) +
             Widget("UISpriteButton", "right", {{50, 0}, {50, 10}}, {{"AnchorType", "RightBottom"}}) +
             Widget("UISpriteButton", "off", {{0, 0}, {10, 10}}, {{"Enable", "False"}}));
    // At 125, 110 both children lie under the point and the later one wins. 150, 135 meets the
    // panel alone, which is no hit, and at 5, 5 the disabled button is passed over for the one
    // before it.
    const std::pair<engine::Point, int> hits[] = {{{100, 100}, 2},  {{125, 110}, 3}, {{200, 110}, 3}, {{201, 110}, -1},
                                                  {{150, 135}, -1}, {{5, 5}, 4},     {{60, 5}, -1}};
    for (const auto& [point, tag] : hits) EXPECT_EQ(window.RectContainsPoint(point), tag) << point.x << "," << point.y;

    RunChunk("panel:SetEnable(false)");
    // A disabled parent takes its children out of the search, but with 0 as the last argument the
    // panel still answers for itself.
    ExpectCalls({{"panel:RectContainsPoint(100, 100)", "-1"}, {"panel:RectContainsPoint(150, 135, 0)", "1"}});
}

TEST_F(Window, ScriptsCanUseWidgetsBeforeAnythingWasShownAndLoadNothing) {
    CUIInterface& window = Load(Widget("UITexture", "icon", {{0, 0}, {10, 10}}, {{"Image", "red.png"}}) +
                                Widget("UIList", "list", {}, {{"UIListType", "InMatrix"}}));
    // The size given here lasts, but the list type does not: after the showing it reads 2, not 1.
    RunChunk("icon:SetSize(20, 20) list:SetListType(1)");
    EXPECT_TRUE(window.GetUINodeByName("icon")->IsResFreed());
    EXPECT_FALSE(window.GetUINodeByName("list")->IsInitFinish());
    CUIInterfaceManager& manager = *CUIInterfaceManager::sharedManager();
    EXPECT_FALSE(manager.IsUIInterfaceInited());

    scene().addChild(&window);
    EXPECT_EQ(Draw().Count(kRed), 20 * 20);
    EXPECT_EQ(Call("list:GetListType()"), "2");
    EXPECT_NE(manager.GetRegisterUINodeByTag(1), nullptr);
    EXPECT_FALSE(manager.RegisterUINode(*window.GetUINodeByName("icon"))) << "it is there already";
    // After the new tag and the removal, nothing may stay registered under the old tag 1.
    RunChunk("icon:setTag(2) window:removeFromParent()");
    EXPECT_EQ(manager.GetRegisterUINodeByTag(1), nullptr);
    EXPECT_TRUE(manager.IsUIInterfaceInited()) << "for good";
}

TEST_F(Window, IsMeasuredAndHitByItsRootWidgetsOnly) {
    EXPECT_EQ(Load("", "empty").getContentSize(), (engine::Size{}));
    CUIInterface& window =
        Show(Widget("UICustom", "first", {{0, 0}, {30, 20}}) + Widget("UICustom", "second", {{0, 0}, {50, 60}}));
    EXPECT_EQ(window.getContentSize(), (engine::Size{30, 20}));

    // The reference keeps the widget alive between its two parents. Its own window is never shown,
    // so InitNode has to be called by hand.
    const engine::Ref<CUINode> stray =
        Load(Widget("UISpriteButton", "stray", {{100, 100}, {10, 10}}), "other").GetUINodeByName("stray");
    stray->InitNode(true);
    stray->removeFromParent();
    window.addChild(stray.get());
    EXPECT_EQ(window.RectContainsPoint({105, 105}), -1) << "a node of the window, but no root widget";

    stray->removeFromParent();
    // No widget here has the tag 999, so the node becomes a root widget, though it keeps 999 as
    // its parent's tag.
    EXPECT_EQ(window.AddUINode(*stray, 999), stray->getTag());
    EXPECT_EQ(stray->GetParentUITag(), 999);
    EXPECT_EQ(window.RectContainsPoint({105, 105}), stray->getTag());
    EXPECT_EQ(window.getContentSize(), (engine::Size{30, 20}));
}

TEST_F(Window, MethodsTestAndConvertTheirArguments) {
    // The icon's centre lies at 30, 30 in the panel, which puts its lower left corner at 20, 25,
    // and at 30, 45 once the panel's own 10, 20 is added.
    Show(Widget("UICustom", "panel", {{10, 20}, {100, 50}}, {},
                Widget("UITexture", "icon", {{30, 30}, {20, 10}}, {{"AnchorType", "Center"}})));
    // These setters return nothing, so the Lua "or" goes on to the getter and cuts its results to
    // one value, hence the lone 1 of GetOriginPos. Parameter numbers count the object as 1. An
    // opacity of 300 wraps to 300 - 256 = 44, and -5 becomes 0. The long name shows that an error
    // text ends at 127 characters.
    ExpectCalls({
        {"tolua.type(window), tolua.type(panel), tolua.type(window:GetUINodeByName('icon'))",
         "CUIInterface CUICustom CUITexture"},
        {"icon:GetName(), icon:GetCenterPos()", "icon 40 35"},
        {"icon:GetParentRelativePos(panel)", "20 25"},
        {"icon:GetParentRelativePos(nil)", "30 45"},
        {"window:SetOpacity(300) or icon:getOpacity(), window:GetOpacity()", "44 44"},
        {"icon:SetOpacity(-5) or icon:getOpacity()", "0"},
        {"icon:SetEnable(nil) or icon:IsEnable()", "false"},
        {"icon:SetOriginPos('1', 2) or icon:GetOriginPos()", "1"},
        {"icon:SetEnable()", "ToLua Error 'CLuaUI_Node::SetEnable' Param 2 is not Bool."},
        {"icon:SetFlip('X', 1)", "ToLua Error 'CLuaUI_Texture::SetFlip' Param 3 is not Bool."},
        {"icon.SetColor(panel, 1, 2, 3)", "ToLua Error 'CLuaUI_Texture::SetColor' Param 1 is not CUITexture."},
        {"window.GetOpacity(icon)", "ToLua Error 'CLuaUI_Interface::GetOpacity' Param 1 is not CUIInterface."},
        {"icon:GetParentRelativePos(1)", "ToLua Error 'CLuaUI_Node::GetParentRelativePos' Param 2 is not Node."},
        {"window:GetUINodeByName('nobody')", "Not Found UI Node = nobody"},
        {"#select(2, pcall(window.GetUINodeByName, window, ('x'):rep(200)))", "127"},
        {"icon.GetName(nil), window:GetUINodeByName(nil)", "nil"},
    });
}

TEST_F(Window, EachSetterReachesItsOwnProperty) {
    Show(Widget("UISpriteButton", "button", {{0, 0}, {3, 4}}) + Widget("UIActionBtn", "card", {}) +
         Widget("UISliderBar", "slider", {}) + Widget("UIList", "list", {}, {{"ItemDockType", "Right"}}));
    // -2.9 loses its fraction and becomes -2, and the empty cap name leaves red.png in place.
    // Threshold names are case-sensitive: distance in lower case reads 0.
    RunChunk(R"(button:SetSelectImage('red.png') button:SetDisableImage('blue.png') button:setZOrder(-2.9)
                card:SetTexture('green.png') card:SetDragEnable(false)
                slider:SetCapTextureName('red.png') slider:SetBtnTextureName('blue.png') slider:SetCapTextureName('')
                list:SetItemDist(2.5) list:SetTurnPageThreShold('Speed', 9) list:SetMenuPos(5, 6))");
    ExpectCalls({
        {"button:GetSelelctImageName(), button:GetDisableImageName()", "red.png blue.png"},
        {"button:getZOrder(), button:GetSize()", "-2 3 4"},
        {"card:GetTextureName(), card:IsDragEnable()", "green.png false"},
        {"slider:GetCapTextureName(), slider:GetBtnTextureName()", "red.png blue.png"},
        {"list:GetItemDist(), list:GetDockType(), list:GetMenuPos()", "2.5 2 5 6"},
        {"list:GetTurnPageThreShold('Speed'), list:GetTurnPageThreShold('Distance')", "9 200"},
        {"list:GetTurnPageThreShold('distance')", "0"},
    });
}

TEST_F(Window, DetachedChildWidgetsKeepTheirActions) {
    CUIInterface& window = Show(Widget("UITexture", "panel", {{0, 0}, {20, 20}}, {{"Image", "red.png"}},
                                       Widget("UICustom", "first", {}) + Widget("UICustom", "second", {})));
    CUINode& panel = *window.GetUINodeByName("panel");
    // Detaching ends the panel's hold on its children, so this reference is what keeps the widget
    // and its action alive.
    const engine::Ref<CUINode> first = window.GetUINodeByName("first");
    const auto move = engine::makeRef<engine::MoveBy>(1.0f, engine::Point{30, 0});
    move->setTag(7);
    first->runAction(move.get());
    ASSERT_EQ(Draw().Count(kRed), 20 * 20);

    panel.DetachAllUINodeChild();
    EXPECT_EQ(panel.GetUINodeChildCount(), 0);
    EXPECT_TRUE(panel.getChildren().empty());
    EXPECT_EQ(Draw().Count(kRed), 0) << "the drawing node is off too";
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(first->getActionByTag(7), move.get());
    scene().addChild(first.get());
    Frames(40);
    EXPECT_FLOAT_EQ(first->getPosition().x, 30);
}

TEST_F(Window, IsBuiltAnewOnceForgottenWhileTheOldOneLivesOn) {
    const CUIInterface& old = Show(Widget("UICustom", "panel", {}));
    CUIInterfaceManager& manager = *CUIInterfaceManager::sharedManager();
    // With the layout data gone, a second load would have to read the file; it returns the window
    // known by name instead. The data cache stays empty, so the load after RemoveAllUI picks up
    // the changed file.
    CUIDataCache::sharedDataCache()->RemoveAllData();
    EXPECT_EQ(manager.LoadUIInterface("ui/window.xml"), &old) << "nor is its layout read again";
    AddFile("window.xml", Layout(Widget("UICustom", "panel", {}) + Widget("UICustom", "added", {})));

    manager.RemoveAllUI();
    EXPECT_EQ(manager.GetUIInterface("window"), nullptr);
    const CUIInterface* rebuilt = manager.LoadUIInterface("window.xml");
    EXPECT_NE(rebuilt, &old);
    EXPECT_EQ(manager.GetUIInterface("window"), rebuilt);
    EXPECT_EQ(rebuilt->GetNodeTagByName("panel"), old.GetNodeTagByName("panel") + 1);
    EXPECT_EQ(rebuilt->GetUINodeNum(), 2);
    EXPECT_EQ(old.GetUINodeNum(), 1);
}

TEST_F(Window, ANameUsedTwiceStaysWithItsFirstWidget) {
    const std::string longName(120, 'n');
    const CUIInterface& window = Load(Widget("UICustom", "twin", {}) + Widget("UITexture", "twin", {}) +
                                      Widget("UICustom", longName, {}) + Widget("UICustom", longName, {}));
    // The text after the prefix is cut at 127 characters: 29 for the words before the name and 98
    // of its 120 letters.
    EXPECT_THAT(Boxes(), ElementsAre("Lua Error: UI Name = window, Node Name =twin, already exists",
                                     "Lua Error: UI Name = window, Node Name =" + std::string(98, 'n')));
    EXPECT_EQ(window.GetUINodeByName("twin")->GetType(), UINodeType::Custom);
}

TEST_F(Window, IsBuiltFromAnotherWindowsExportWithoutAFile) {
    const CUIInterface& model = Show(Widget("UITexture", "icon", {{0, 0}, {10, 10}}, {{"Image", "red.png"}}));
    CUIInterfaceManager& manager = *CUIInterfaceManager::sharedManager();
    CUIInterface& copy = manager.CreateUIInterface("copy");
    manager.InitUIInterfaceWithData(copy, model.ExportUIInterfaceData());
    copy.setPosition({20, 0});
    scene().addChild(manager.GetUIInterface("copy"));
    EXPECT_EQ(Draw().Count(kRed), 2 * 10 * 10);
    EXPECT_NE(copy.GetNodeTagByName("icon"), model.GetNodeTagByName("icon"));
}

TEST_F(Window, IsEditedAndSavedAsALayout) {
    const std::string list =
        Widget("UIList", "list", {{1, 2}, {3, 4}}, {{"ItemDist", "7"}, {"SideBarFile", "red.png"}});
    const std::string slider = Widget("UISliderBar", "slider", {}, {{"BtnImage", "red.png"}, {"Progress", "0.25"}});
    const std::string button = Widget("UISpriteButton", "button", {}, {{"SelelctImage", "red.png"}, {"FlipY", "True"}});
    const auto group = [](const char* name, const std::string& children) {
        return Widget("UICustom", name, {}, {}, children);
    };
    CUIInterface& edited = Show(group("a", group("b", list + slider) + group("c", group("d", ""))) + button);
    const auto tag = [&](const char* name) { return edited.GetNodeTagByName(name); };

    // Refused, as the widget a would end up below its own descendant d.
    EXPECT_FALSE(edited.InsertUINode(tag("a"), tag("d")));
    // false hands the children of b, the list and the slider, up to a, while true takes d away
    // along with c. Of seven widgets four remain.
    edited.RemoveUINode(tag("b"), false);
    edited.RemoveUINode(tag("c"), true);
    EXPECT_TRUE(edited.InsertUINode(tag("button"), tag("a")));
    EXPECT_EQ(edited.GetUINodeNum(), 4);

    // The expected layout is read and written by the same functions, so that the two files can be
    // compared as plain text.
    AddFile("expected.xml", Layout(group("a", list + slider + button)));
    CUIInterfaceData expected;
    const TempDir dir;
    ASSERT_TRUE(ReadData(expected, "expected.xml") && WriteData(expected, dir.Path("expected.xml")));
    ASSERT_TRUE(WriteData(edited.ExportUIInterfaceData(), dir.Path("edited.xml")));
    EXPECT_EQ(dir.Read("edited.xml"), dir.Read("expected.xml"));
}

}  // namespace
}  // namespace tavimor::test
