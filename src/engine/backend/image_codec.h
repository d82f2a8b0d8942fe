#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "engine/render/image.h"

namespace tavimor::engine {

// PNG or JPEG, told apart by content. Empty for anything else.
Image decodeImage(ByteView file);

struct ImageSize {
    int width;
    int height;
};
// The size that decodeImage gives, read from the file's structure without decoding it: none for a file that is neither
// PNG nor JPEG, is cut short before its image data or inside it, fails a checksum there, or whose sides lie outside
// Image's. What follows the image data is not read, as the decoder does not read it either. Pixels that are damaged in
// a way that leaves the structure whole show only when decoded.
std::optional<ImageSize> peekImageSize(ByteView file);

bool writePng(const std::string& path, const Image& image);

}  // namespace tavimor::engine
