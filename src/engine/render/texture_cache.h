#pragma once

#include <string_view>

#include "engine/render/named_cache.h"
#include "engine/render/texture.h"

namespace tavimor::engine {

// One texture per image file. Main thread only.
class TextureCache {
public:
    static TextureCache& shared();

    // Null for a file that is missing or neither PNG nor JPEG.
    Texture* addImage(std::string_view name);
    // The same for a file that lies in the writable folder, outside every package.
    Texture* addImageEx(std::string_view name);

    void removeUnused() { textures_.removeUnused(); }

private:
    Texture* findOrLoad(std::string_view key, Texture::Source source);

    NamedCache<Texture> textures_;
};

}  // namespace tavimor::engine
