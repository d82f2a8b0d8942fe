#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "engine/render/named_cache.h"
#include "engine/render/texture.h"

namespace tavimor::engine {

// One texture per image file. Main thread only.
class TextureCache {
public:
    static TextureCache& shared();

    // Null for a file that is missing, neither PNG nor JPEG, or cut short. The texture has its size at once and its
    // pixels by the time it is first drawn; one whose pixels turn out not to decode draws nothing.
    Texture* addImage(std::string_view name);
    // For a file that lies in the writable folder, outside every package, such as a download. It is decoded at once, so
    // every file that cannot be decoded gives null.
    Texture* addImageEx(std::string_view name);

    void removeUnused() { textures_.removeUnused(); }

private:
    using Reader = std::function<std::optional<Bytes>()>;
    enum class Decoding { Now, Ahead };
    Texture* findOrLoad(std::string_view key, const std::string& path, const Reader& read, Decoding decoding);

    NamedCache<Texture> textures_;
};

}  // namespace tavimor::engine
