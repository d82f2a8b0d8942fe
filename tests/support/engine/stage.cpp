/*
 * Puts an empty scene into the shared director and drives it by hand, with frames through step and
 * touches through the director's dispatcher. The director is shared, so the static methods act on
 * whichever scene it runs.
 */
#include "support/engine/stage.h"

#include <array>

#include "engine/input/touch_dispatcher.h"

namespace tavimor::test {
namespace {

using namespace engine;

std::array<TouchPoint, 1> pointOf(int finger, Point where) {
    // Tests give world coordinates, while the dispatcher is fed view coordinates as from a real
    // screen.
    return {{{finger, Director::shared().convertToView(where)}}};
}

}  // namespace

Stage::Stage() {
    Director::shared().setWinSize({480, 320});
    scene_ = makeRef<Scene>();
    Director::shared().runScene(scene_);
}

Stage::~Stage() {
    Director::shared().runScene(nullptr);
    // Drained after the scene has left the director; scene_ itself is let go only after this body.
    drainAutoreleasePool();
}

void Stage::step(float dt, int frames) {
    for (int frame = 0; frame < frames; ++frame) Director::shared().step(dt);
}

void Stage::press(Point where, int finger) { Director::shared().touches().touchesBegan(pointOf(finger, where)); }
void Stage::move(Point where, int finger) { Director::shared().touches().touchesMoved(pointOf(finger, where)); }
void Stage::lift(Point where, int finger) { Director::shared().touches().touchesEnded(pointOf(finger, where)); }
void Stage::cancel(Point where, int finger) { Director::shared().touches().touchesCancelled(pointOf(finger, where)); }

}  // namespace tavimor::test
