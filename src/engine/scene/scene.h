#pragma once

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

// The root of what the director shows, as large as the window.
class Scene : public Node {
public:
    Scene() { Node::setContentSize(Director::shared().getWinSize()); }
};

}  // namespace tavimor::engine
