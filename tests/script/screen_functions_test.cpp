/*
 * Lays out a panel and a list in a window, then calls the Lua functions that animate, measure and
 * create screen objects or work on texts. The animation tests alternate calls with frames of a
 * chosen length, so positions can be checked at known times. Widgets and helpers stay in Lua
 * globals between the chunks of a test.
 */
#include "engine/scene/director.h"
#include "player/session.h"
#include "support/game/game_test.h"
#include "support/game/screen.h"
#include "ui/interface_manager.h"

namespace tavimor::test {
namespace {

// On a screen of 640 by 960.
class ScreenFunctions : public GameTest {
protected:
    ScreenFunctions() {
        const std::string item = home.Write("item.xml", Layout(Widget("UICustom", "row", {{0, 0}, {200, 100}})));
        CUIInterfaceManager::sharedManager()->LoadUIInterface(
            home.Write("main.xml", Layout(Widget("UICustom", "panel", {{10, 20}, {100, 50}}) +
                                          Widget("UIList", "list", {{0, 0}, {200, 330}}))));
        // The item path, panel and list are globals because later chunks use them; the window can
        // be local, as the root layer it is added to holds it.
        RunChunk("item = '" + item + "'" + R"(
            local window = Global:GetUIInterface('main')
            Global:GetUIRootLayer():addChild(window)
            panel, list = window:GetUINodeByName('panel'), window:GetUINodeByName('list'))");
    }
};

TEST_F(ScreenFunctions, WidgetsSlideInAndOutByTheirSide) {
    // The panel lies at 10 20 and measures 100 by 50. It waits a screen or its own size away: 10 +
    // 640 = 650, 10 - 100 = -90, 20 + 960 = 980, 20 - 50 = -30. Fading out ends further along by
    // its own coordinate, as in 650 + 10 = 660.
    const struct {
        std::string side;
        const char* waits;
        const char* leavesTo;
    } cases[] = {
        {"0", "650 20", "660 20"}, {"1", "-90 20", "-80 20"}, {"2", "10 980", "10 1000"}, {"3", "10 -30", "10 -10"}};
    for (const auto& [side, waits, leavesTo] : cases) {
        EXPECT_EQ(Call("Global:UINodeFadeIn(panel, " + side + ", 0.5), panel:getOpacity()"), "0.5 0");
        // From the second pass on the panel starts where the last fade-out left it, so this also
        // shows that its laid-out place is still known.
        EXPECT_EQ(Call("panel:getPosition()"), waits);
        RunFrames(2, 0.5F);
        EXPECT_EQ(Call("panel:getOpacity(), panel:getPosition()"), "255 10 20");
        RunChunk("Global:UINodeFadeOut(panel, " + side + ")");
        RunFrames(2, 0.2F);
        EXPECT_EQ(Call("panel:getOpacity(), panel:getPosition()"), "0 " + std::string(leavesTo));
    }

    EXPECT_EQ(Call("Global:UINodeFadeIn(panel, 4, 1), panel:getScale()"), "1 0");
    // The first frame only starts an action, so two frames of half a second bring a scale of one
    // second to 0.5.
    RunFrames(2, 0.5F);
    ExpectCalls(
        {{"panel:getScale()", "0.5"}, {"Global:UINodeFadeIn(panel, 5)", ""}, {"Global:UINodeFadeOut(nil, 0)", ""}});
}

TEST_F(ScreenFunctions, OnlyTheListItemsInViewAreAnimated) {
    EXPECT_EQ(Call("Global:UIListFadeIn(list)"), "0");
    RunChunk(R"(for i = 1, 7 do list:AddListItemWithUIFile(item) end
                list:SetMenuPos(0, 250)
                function xs()
                    local all = {}
                    for i = 1, 7 do all[i] = list:GetListItem(i - 1):getPositionX() end
                    return unpack(all)
                end)");
    // The view covers 250 to 250 + 330 = 580. Rows are 100 high, so those at index 2 (200 to 300)
    // to 5 (500 to 600) are at least partly in it and start at 640.
    EXPECT_EQ(Call("('%.2f'):format(Global:UIListFadeIn(list)), xs()"), "0.13 0 0 640 640 640 640 0");
    RunFrames(2, 0.2F);
    EXPECT_EQ(Call("xs()"), "0 0 0 0 0 0 0");

    RunChunk("Global:UIListFadeOut(list)");
    RunFrames(2, 0.2F);
    EXPECT_EQ(Call("xs()"), "0 0 1280 1280 1280 1280 0");

    // Four rows in view at 6 seconds each make 24. After 6 seconds the first of them has overshot
    // its place by 10, and 19 more seconds carry the whole run past its end.
    EXPECT_EQ(Call("Global:UIListFadeInEx(list, 6)"), "24");
    RunFrames(2, 6);
    EXPECT_NEAR(std::stod(Call("list:GetListItem(2):getPositionX()")), -10, 0.01);
    RunFrames(1, 19);
    EXPECT_EQ(Call("xs()"), "0 0 0 0 0 0 0");
}

TEST_F(ScreenFunctions, TellHowTheInterfaceLiesOnTheScreen) {
    ExpectCalls(
        {{"Global:NeedShowBlackCurtain(), Global:IsRatio16X9(), Global:GetContentScaleFactor()", "false false 1"}});
    engine::Director::shared().setWinSize({400, 480});
    RunChunk("Global:GetUIRootLayer():setScale(0.5)");
    ExpectCalls({{"Global:NeedShowBlackCurtain(), Global:GetUIScaleFactor()", "true 0.5"},
                 {"Global:GetUINodeScreenRect(panel)", "30 457.5 50 25"},
                 {"Global:GetUINodeScreenRect(nil)", ""}});
}

TEST_F(ScreenFunctions, CreateSceneObjects) {
    RunChunk("snow = Global:CreateWeatherParticle(3)");
    ExpectCalls(
        {{"tolua.type(snow), snow:getTag(), snow:getScale(), snow:getPosition()", "ParticleSystem 9527 2 300 500"},
         {"Global:CreateWeatherParticle(1)", "nil"},
         {"tolua.type(Global:CreateUIHome())", "CUIHome"}});
    // There is no image for the flakes here.
    TakeBoxes();
}

TEST_F(ScreenFunctions, WorkOnTexts) {
    SetTable(Table::FilterWords, {{0, {}}, {1, {{1, "rude"}}}});
    // Separators are a set of characters, and empty pieces between them are dropped. The 2000
    // pieces are far more than the 20 stack slots that Lua guarantees a C function. Short names
    // count bytes, so a two-byte character and 'a' fill 3.
    ExpectCalls({{"Global:GetSplitStr(',a,;b c;', ',;')", "a b c"},
                 {"select('#', Global:GetSplitStr(',,', ',')), Global:GetSplitStr('a,b', '')", "1 a,b"},
                 {"select('#', Global:GetSplitStr(('x,'):rep(2000), ','))", "2000"},
                 {"Global:GetHaveSensitiveWords('so rude'), Global:ReplaceSensitiveWords('so rude')", "true so ****"},
                 {"Global:ReplaceLongName('ab cd', 3), Global:GetShortName('\\214\\208ab', 3)",
                  "ab... \xD6\xD0"
                  "a"},
                 {"Global:GetBufferMD5('')", "D41D8CD98F00B204E9800998ECF8427E"}});
}

TEST_F(ScreenFunctions, DeviceSwitchesAreSaved) {
    RunChunk("Global:SetVibrateEnable(true) Global:SetLockScreenEnable(true) Global:SetVibrateEnable(false)");
    // Reading the stored values back over the session shows that the setters wrote them, and that
    // the later false replaced the earlier true.
    Session().GetUserData();
    ExpectCalls(
        {{"Global:IsVibrateEnable(), Global:IsLockScreenEnable()", "false true"}, {"Global:PlayVibrate()", ""}});
}

}  // namespace
}  // namespace tavimor::test
