/*
 * Drives a skeleton widget and an effect widget from Lua and checks them by the pixels they draw
 * and by what Lua calls return. The fixture adds the files first and then shows a window whose
 * widgets name them. A test runs a chunk, moves time on with step and looks again. Taking the
 * window off the stage and putting it back makes both widgets return to their stored files.
 */
#include "support/engine/skeleton_files.h"
#include "support/game/screen.h"
#include "ui/widgets/effect.h"

namespace tavimor {
namespace {

using test::Call;
using test::RunChunk;
using test::Widget;

class AnimatedWidgets : public test::Screen {
protected:
    AnimatedWidgets() {
        AddFile("walker.sdp", std::string(test::kWalkerSkeleton));
        AddFile("nobody.sdp", "<SkeletonTree/>");
        AddFile("sparks.plist", R"(<?xml version="1.0"?><plist><dict>
            <key>textureFileName</key><string>red.png</string>
            <key>maxParticles</key><real>4</real><key>particleLifespan</key><real>1</real>
        </dict></plist>)");
        window = &Show(Widget("UISkeleton", "hero", {}, {{"SkeletonFile", "walker.sdp"}}) +
                       Widget("UIEffect", "sparks", {}, {{"EffectFile", "sparks.plist"}}));
    }

    void Reenter() {
        window->removeFromParent();
        scene().addChild(window);
    }

    // The colour at the lower left corner of the body when it is at that frame.
    engine::Color3 BodyAt(int frame) { return Draw().At(10 + 5 * frame, 10); }

    CUIInterface* window = nullptr;
};

TEST_F(AnimatedWidgets, ASkeletonPlaysPausesAndResetsFromLua) {
    RunChunk("hero:SetActionLoop(true); hero:PlayAction(false)");
    // A step of no length starts the animation's clock, so that the next 1.5 seconds count in full
    // and end half way through the second round.
    step(0);
    step(1.5F);
    EXPECT_EQ(BodyAt(2), kGreen);
    RunChunk("hero:StopAction(false); hero:SetCurrActionFrame(1.9)");
    step(0.5F);
    EXPECT_EQ(BodyAt(1), kRed);

    RunChunk("hero:ResetAction(); CSkeletonKeyFrameData:SetKeyFrameAnim('walker.sdp', 'body', 3, 'blue.png')");
    EXPECT_EQ(BodyAt(0), kRed);
    step(1.5F);
    EXPECT_EQ(BodyAt(4), kBlue);
    RunChunk("hero:StopAction(); hero:PlayAction(true)");
    step(0);
    EXPECT_EQ(BodyAt(0), kRed);
    // Played with true, the body does not stay on its last frame once the animation is over.
    step(1, 2);
    EXPECT_NE(BodyAt(4), kBlue);
    EXPECT_EQ(Call("hero.setZOrder(sparks, 1)"),
              "ToLua Error 'CLuaUI_Skeleton::setZOrder' Param 1 is not CUISkeleton.");
}

TEST_F(AnimatedWidgets, ASkeletonShowsItsOwnFileAgainAfterLeavingTheStage) {
    RunChunk("hero:InitWithFile('nobody.sdp'); hero:PlayAction(false)");
    step(0);
    EXPECT_NE(BodyAt(0), kRed);
    Reenter();
    RunChunk("hero:PlayAction(false)");
    step(0);
    EXPECT_EQ(BodyAt(0), kRed);
}

TEST_F(AnimatedWidgets, AnEffectEmitsOnlyOnceResetAndSurvivesABadFile) {
    RunChunk(
        "function Particles() local system = sparks:getChildByTag(-129); return system and system:getParticleCount() "
        "end");
    step(0.25F, 2);
    EXPECT_EQ(Call("Particles()"), "0");
    RunChunk("sparks:ResetSystem(); sparks:SetEffectByFile('sparks.plist')");
    step(0.25F, 2);
    RunChunk("sparks:StopSystem()");
    step(0.25F);
    // Four particles with a life of 1 second come at 4 a second, so 0.5 seconds give 2, and the
    // step after the stop adds none.
    EXPECT_EQ(Call("Particles()"), "2");

    RunChunk("sparks:SetEffectByFile('missing.plist'); sparks:ResetSystem(); sparks:StopSystem()");
    step(0);
    EXPECT_EQ(Call("Particles()"), "nil");
    const auto& sparks = dynamic_cast<const CUIEffect&>(*window->GetUINodeByName("sparks"));
    // A failed load keeps the stored name, from which re-entering builds a new, idle system.
    EXPECT_EQ(sparks.GetEffectName(), "sparks.plist");
    Reenter();
    step(0.25F, 2);
    EXPECT_EQ(Call("Particles()"), "0");

    window->removeFromParent();
    // Off the stage the widget makes no system, even for a file that loads; entering builds it.
    RunChunk("sparks:SetEffectByFile('sparks.plist')");
    EXPECT_EQ(sparks.GetEffect(), nullptr) << "the name is the stored one";
    scene().addChild(window);
    EXPECT_NE(sparks.GetEffect(), nullptr);
}

}  // namespace
}  // namespace tavimor
