// What a busy scene costs the renderer, and what it costs the heap while nothing happens in it and
// the game's five managers run.

#include "allocations.h"
#include "app/start_up.h"
#include "base/check.h"
#include "engine/backend/window.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/text/label.h"
#include "figures.h"

namespace {

using namespace tavimor::engine;

// In rows of 40 sprites, 16 apart, they fill 640 by 800 and so fit in kView.
constexpr int kSprites = 2000;
constexpr int kFramesPerSheet = 16;
constexpr int kFrameSide = 16;
constexpr int kIdleFrames = 100;
constexpr Size kView{640, 960};

// All sprites take their frames from a single texture, which lets the renderer join them into few
// draw calls.
void AddSprites(Node& parent) {
    const auto sheet = makeRef<Texture>(Image(kFramesPerSheet * kFrameSide, kFrameSide));
    for (int index = 0; index < kSprites; ++index) {
        // Picks one of the 16 squares of the sheet: index 18 gives 18 % 16 = 2, so the square
        // starts at x = 32.
        const Rect packed{{static_cast<float>(index % kFramesPerSheet * kFrameSide), 0}, {kFrameSide, kFrameSide}};
        const auto sprite = makeRef<Sprite>(
            makeRef<SpriteFrame>(*sheet, SpriteFrame::Placement{.packed = packed, .size = packed.size}));
        // The division is one of integers and gives the row: index 85 lands in column 5 of row 2,
        // at (80, 32).
        sprite->setPosition(Point{static_cast<float>(index % 40), static_cast<float>(index / 40)} * kFrameSide);
        sprite->setRotation(static_cast<float>(index));
        parent.addChild(sprite);
    }
}

void RunFrame(Renderer& renderer) {
    Director::shared().step(1.0f / 38);
    renderer.beginFrame(kView);
    Director::shared().draw(renderer);
    renderer.endFrame();
}

}  // namespace

int main() {
    // The window brings the GL context, so it is opened before the renderer is built, and it is
    // destroyed after it.
    const auto window = Window::open({.headless = true});
    TAVIMOR_CHECK(window);
    Renderer renderer;
    Director::shared().setWinSize(kView);
    tavimor::StartFrameLoop();
    Scene* scene = Director::shared().getRunningScene();

    AddSprites(*scene);
    // Measured before the label joins the scene, so the draw calls are those of the sprites.
    RunFrame(renderer);
    tavimor::bench::Report("draw_calls_2000_sprites", renderer.drawCalls(), 2);

    scene->addChild(makeRef<Label>("卡牌", TextStyle{"Arial", 24}));
    scene->scheduleUpdate();
    // The 100 idle frames last about 2.6 seconds of game time, so this timer fires several times
    // while allocations are counted.
    scene->schedule(
        "timer", [](float) {}, 0.5f);
    // The first frames upload the label and have the driver compile its shaders.
    for (int frame = 0; frame < 3; ++frame) RunFrame(renderer);
    const size_t allocations = tavimor::bench::AllocationsDuring([&] {
        for (int frame = 0; frame < kIdleFrames; ++frame) RunFrame(renderer);
    });
    // The division is not rounded: a single allocation in the 100 frames gives 0.01, which is over
    // the bound of 0.
    tavimor::bench::Report("allocations_per_idle_frame", static_cast<double>(allocations) / kIdleFrames, 0);
}
