#include "engine/render/texture_cache.h"

#include "base/file_names.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/backend/image_codec.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

Image decodeFile(const std::string& path, const std::optional<Bytes>& file) {
    if (!file) return {};
    Image image = decodeImage(*file);
    if (image.isEmpty()) LogWarning("Cannot decode {}: not a usable PNG or JPEG image", path);
    return image;
}

}  // namespace

TextureCache& TextureCache::shared() {
    static auto* cache = new TextureCache;
    return *cache;
}

Texture* TextureCache::addImage(std::string_view name) {
    if (name.empty()) return nullptr;
    const std::string path = Files::shared().fullPath(std::string(name));
    return findOrLoad(path, [path] { return decodeFile(path, Files::shared().read(path)); });
}

Texture* TextureCache::addImageEx(std::string_view name) {
    if (name.empty() || !StaysInsideFolder(name)) return nullptr;
    const std::string key = Files::shared().fullPath(std::string(name));
    const std::string path = Files::shared().writableFolder() + key;
    return findOrLoad(key, [path] { return decodeFile(path, ReadFile(path)); });
}

Texture* TextureCache::findOrLoad(std::string_view key, Texture::Source source) {
    if (Texture* cached = textures_.find(key)) return cached;
    Image image = source();
    if (image.isEmpty()) return nullptr;
    return textures_.add(key, makeRef<Texture>(std::move(image), std::move(source)));
}

}  // namespace tavimor::engine
