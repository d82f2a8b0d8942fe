#pragma once

#include "engine/input/menu_item.h"
#include "engine/scene/layer.h"

namespace tavimor::engine {

constexpr int kMenuHandlerPriority = -128;

// A layer that presses the MenuItems among its children, following one finger at a time. It is a
// targeted, swallowing handler once touch is enabled. Colour and opacity pass to all children.
class Menu : public Layer {
public:
    int getHandlerPriority() const { return handlerPriority_; }
    void setHandlerPriority(int priority);

    void registerWithTouchDispatcher() override;
    void unregisterWithTouchDispatcher() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void setColor(Color3 color) override;
    void setOpacity(uint8_t opacity) override;

private:
    bool isShown() const;
    MenuItem* itemAt(Point worldPoint) const;
    void press(MenuItem* item);

    int handlerPriority_ = kMenuHandlerPriority;
    bool tracking_ = false;
    Ref<MenuItem> pressed_;
};

}  // namespace tavimor::engine
