#pragma once

#include <memory>

#include "engine/render/image.h"

struct SDL_Surface;

namespace tavimor::engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A copy of the pixels, not premultiplied. Empty for a null surface.
Image toImage(const Surface& surface);

}  // namespace tavimor::engine
