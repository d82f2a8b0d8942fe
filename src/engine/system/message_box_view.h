#pragma once

#include "engine/scene/geometry.h"
#include "engine/system/message_box.h"
#include "engine/text/label.h"

namespace tavimor::engine {

// Draws the oldest waiting message box over the game. Main thread only.
class MessageBoxView {
public:
    void draw(Renderer& renderer, Size window);

private:
    MessageBox shown_;
    Ref<Label> title_;
    Ref<Label> text_;
};

}  // namespace tavimor::engine
