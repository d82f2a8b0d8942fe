/*
 * Frees SDL surfaces and converts them, whatever their pixel format, to RGBA images by letting SDL
 * blit into the image's own memory.
 */
#include "engine/backend/surface.h"

#include <SDL.h>

namespace tavimor::engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Image toImage(const Surface& surface) {
    if (!surface) return {};
    Image image;
    if (!image.createManual(surface->w, surface->h, 8)) return {};

    // Straight into the image's own pixels, unblended. Those of a colour key are skipped, and stay clear.
    const Surface view(SDL_CreateRGBSurfaceWithFormatFrom(image.row(0).data(), surface->w, surface->h, 32,
                                                          static_cast<int>(image.row(0).size_bytes()),
                                                          SDL_PIXELFORMAT_RGBA32));
    // Blending would mix the source with the clear pixels below and alter its colours. This
    // changes the caller's surface, as the const covers just the pointer.
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    if (!view || SDL_BlitSurface(surface.get(), nullptr, view.get(), nullptr) != 0) return {};

    const SDL_PixelFormat& format = *surface->format;
    // Palette entries can carry alpha of their own, so a palette counts as alpha even without a
    // mask.
    image.setHasAlpha(format.Amask != 0 || format.palette || SDL_HasColorKey(surface.get()));
    return image;
}

}  // namespace tavimor::engine
