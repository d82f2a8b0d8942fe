/*
 * Drives a frame: step passes the elapsed time to the scheduler, which also moves the actions, and
 * draw visits the running scene. Changing scenes takes the old one off before the new one enters.
 */
#include "engine/scene/director.h"

#include "engine/actions/action_manager.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/notification_center.h"
#include "engine/scene/scene.h"
#include "engine/scene/scheduler.h"

namespace tavimor::engine {

Director& Director::shared() {
    static auto& director = *new Director;
    return director;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actions_(std::make_unique<ActionManager>()),
      touches_(std::make_unique<TouchDispatcher>()),
      notifications_(std::make_unique<NotificationCenter>()) {
    // The lowest possible priority value puts the actions ahead of the other updates.
    scheduler_->scheduleUpdate(std::numeric_limits<int>::min(), [this](float dt) { actions_->update(dt); });
}

void Director::runScene(Scene* scene) {
    // The new scene is already the running one while the old one exits. The local reference keeps
    // the old scene alive until its cleanup is done.
    if (const Ref<Scene> previous = std::exchange(scene_, scene)) {
        previous->onExit();
        previous->cleanup();
    }
    if (scene) scene->onEnter();
}

Scene* Director::getRunningScene() const { return scene_; }

void Director::startAnimation() {
    // Starting while already animating changes nothing, so no running frame loses its time.
    if (!std::exchange(animating_, true)) justResumed_ = true;
}

void Director::step(float dt) {
    if (!animating_) return;
    scheduler_->update(std::exchange(justResumed_, false) ? 0 : dt);
    drainAutoreleasePool();
}

void Director::draw(Renderer& renderer) {
    // Holds the scene for the whole visit, even if it is replaced meanwhile.
    if (const Ref<Scene> scene = scene_) scene->visit(renderer, {});
}

}  // namespace tavimor::engine
