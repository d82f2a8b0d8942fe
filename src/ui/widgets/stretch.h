#pragma once

#include "engine/scene/node.h"

namespace tavimor {

// Scales the node so that content of one size covers another. An axis without extent keeps its scale.
inline void Stretch(engine::Node& node, engine::Size from, engine::Size to) {
    if (from.width > 0) node.setScaleX(to.width / from.width);
    if (from.height > 0) node.setScaleY(to.height / from.height);
}

}  // namespace tavimor
