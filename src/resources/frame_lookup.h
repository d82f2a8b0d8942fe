#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"

namespace tavimor {

// The frame for an image name: from the texture set that holds it, else from the image file. Null when there is none.
engine::SpriteFrame* spriteFrameByFile(std::string_view name);
// The same for an image file in the writable folder.
engine::SpriteFrame* spriteFrameByFileEx(std::string_view name);

}  // namespace tavimor
