#pragma once

#include <string_view>

namespace tavimor {

namespace engine {
class BitmapLabel;
class Node;
}  // namespace engine

// A bitmap-font label with that text under the node. A label that was handed out before is used again once it has
// been hidden, and comes back still hidden. Main thread only.
engine::BitmapLabel* GetUserFont(engine::Node& parent, std::string_view fontFile, std::string_view text);

}  // namespace tavimor
