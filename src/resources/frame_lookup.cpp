#include "resources/frame_lookup.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace tavimor {
namespace {

engine::SpriteFrame* FindFrame(std::string_view name, bool writable) {
    if (name.empty()) return nullptr;
    auto& frames = engine::SpriteFrameCache::shared();
    if (engine::SpriteFrame* frame = frames.find(name)) return frame;
    auto& textures = engine::TextureCache::shared();
    const std::string file(name);
    engine::Texture* texture = writable ? textures.addImageEx(file) : textures.addImage(file);
    return texture ? frames.add(name, *texture) : nullptr;
}

}  // namespace

engine::SpriteFrame* spriteFrameByFile(std::string_view name) { return FindFrame(name, false); }
engine::SpriteFrame* spriteFrameByFileEx(std::string_view name) { return FindFrame(name, true); }

}  // namespace tavimor
