/*
 * Keeps a layer's entry in the touch dispatcher in step with two states, the touch flag and
 * whether the node is running: it is registered while both hold. The registration methods are
 * virtual, so a subclass can enter itself differently.
 */
#include "engine/scene/layer.h"

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"

namespace tavimor::engine {

Layer::Layer() { Node::setContentSize(Director::shared().getWinSize()); }

void Layer::setTouchEnabled(bool enabled) {
    // Off stage only the flag changes, and onEnter() registers later.
    if (std::exchange(touchEnabled_, enabled) == enabled || !isRunning()) return;
    if (enabled) {
        registerWithTouchDispatcher();
    } else {
        unregisterWithTouchDispatcher();
    }
}

void Layer::registerWithTouchDispatcher() { Director::shared().touches().addStandardDelegate(this, 0); }

void Layer::unregisterWithTouchDispatcher() { Director::shared().touches().removeDelegate(this); }

void Layer::onEnter() {
    if (touchEnabled_) registerWithTouchDispatcher();
    Node::onEnter();
}

void Layer::onExit() {
    if (touchEnabled_) unregisterWithTouchDispatcher();
    Node::onExit();
}

}  // namespace tavimor::engine
