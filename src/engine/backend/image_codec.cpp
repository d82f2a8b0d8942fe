#include "engine/backend/image_codec.h"

#include <SDL_image.h>

#include <climits>

#include "engine/backend/surface.h"

namespace tavimor::engine {

Image decodeImage(ByteView file) {
    if (file.empty() || file.size() > INT_MAX) return {};
    SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    if (!stream) return {};
    const Surface surface(IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                          : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                              : nullptr);
    SDL_RWclose(stream);
    return toImage(surface);
}

bool writePng(const std::string& path, const Image& image) {
    // The surface only borrows the pixels, and saving does not change them.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color4*>(image.pixels().data()), image.getWidth(), image.getHeight(), 32,
        image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace tavimor::engine
