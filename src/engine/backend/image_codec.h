#pragma once

#include <string>

#include "base/bytes.h"
#include "engine/render/image.h"

namespace tavimor::engine {

// PNG or JPEG, told apart by content. Empty for anything else.
Image decodeImage(ByteView file);

bool writePng(const std::string& path, const Image& image);

}  // namespace tavimor::engine
