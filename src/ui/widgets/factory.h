#pragma once

#include "ui/widget.h"

namespace tavimor {

// A new widget of the kind that a layout names, still without tag, window or record. Null for any other number.
engine::Ref<CUINode> CreateUINodeWithUIData(UINodeType type);

}  // namespace tavimor
