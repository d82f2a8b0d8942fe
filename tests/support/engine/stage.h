#pragma once

#include "engine/scene/scene.h"

namespace tavimor::test {

// Gives the director the state of its first use, as the undoing between tests does (see between_tests.h).
void RenewDirector();

// A running scene in a window of 480 by 320 points. Frames are stepped by hand and need no GL context.
class Stage {
public:
    Stage();
    ~Stage();

    engine::Scene& scene() const { return *scene_; }

    template <class T = engine::Node, class... Args>
    engine::Ref<T> add(Args&&... args) {
        auto node = engine::makeRef<T>(std::forward<Args>(args)...);
        scene_->addChild(node);
        return node;
    }

    static void step(float dt, int frames = 1);

    // One finger, in world coordinates.
    static void press(engine::Point where, int finger = 0);
    static void move(engine::Point where, int finger = 0);
    static void lift(engine::Point where, int finger = 0);
    static void cancel(engine::Point where, int finger = 0);

private:
    engine::Ref<engine::Scene> scene_;
};

}  // namespace tavimor::test
