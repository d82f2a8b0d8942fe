#pragma once

#include <memory>

#include "base/clock.h"
#include "base/renewal.h"
#include "engine/scene/geometry.h"
#include "engine/scene/object.h"

namespace tavimor::engine {

class ActionManager;
class NotificationCenter;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// Owns the running scene and the services that move it. A frame is `step` followed by `draw`;
// stepping needs no GL context. Main thread only; lives until the process ends.
class Director {
public:
    static Director& shared();

    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    TouchDispatcher& touches() { return *touches_; }
    NotificationCenter& notifications() { return *notifications_; }

    // The scene enters the stage at once, in place of the one before.
    void runScene(Scene* scene);
    Scene* getRunningScene() const;

    // One point is one pixel. View coordinates start at the top left, GL (world) coordinates at
    // the bottom left.
    Size getWinSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }
    float getContentScaleFactor() const { return 1; }
    Point convertToGL(Point inView) const { return {inView.x, winSize_.height - inView.y}; }
    Point convertToView(Point inGL) const { return convertToGL(inGL); }

    // The wall-clock second at which the director was first used.
    int64_t getStartTime() const { return startTime_; }

    // The seconds that the frame loop should leave between frames.
    double getAnimationInterval() const { return animationInterval_; }
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    bool isAnimating() const { return animating_; }
    void stopAnimation() { animating_ = false; }
    // The time spent stopped does not count: the next frame lasts 0 seconds.
    void startAnimation();

    // Runs the actions, then the scheduled callbacks, then drains the autorelease pool. Does
    // nothing while the animation is stopped.
    void step(float dt);
    void draw(Renderer& renderer);

private:
    Director();
    friend void test::Renew<>(Director&);

    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<TouchDispatcher> touches_;
    std::unique_ptr<NotificationCenter> notifications_;
    Ref<Scene> scene_;
    Size winSize_;
    int64_t startTime_ = WallSeconds();
    double animationInterval_ = 1.0 / 60;
    bool animating_ = true;
    bool justResumed_ = false;
};

}  // namespace tavimor::engine
