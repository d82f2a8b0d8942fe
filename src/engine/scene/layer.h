#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

// A node as large as the window that can take touches. With touch enabled, it is registered with
// the dispatcher for as long as it is running.
class Layer : public Node, public TouchDelegate {
public:
    Layer();

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled);

    // By default a standard handler of priority 0.
    virtual void registerWithTouchDispatcher();
    virtual void unregisterWithTouchDispatcher();

    void onEnter() override;
    void onExit() override;

private:
    bool touchEnabled_ = false;
};

}  // namespace tavimor::engine
