#include "engine/backend/surface.h"

#include <SDL.h>

#include <cstring>

namespace tavimor::engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image toImage(const Surface& surface) {
    if (!surface) return {};
    const Surface rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Image image;
    if (!rgba || !image.createManual(rgba->w, rgba->h, 8)) return {};

    const auto* source = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, source += rgba->pitch) {
        std::memcpy(image.row(y).data(), source, image.row(y).size_bytes());
    }
    const SDL_PixelFormat& format = *surface->format;
    image.setHasAlpha(format.Amask != 0 || format.palette || SDL_HasColorKey(surface.get()));
    return image;
}

}  // namespace tavimor::engine
