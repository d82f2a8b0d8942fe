/*
 * Finds the sprite frame for an image name in the frame cache, then in a listed sheet, then by
 * loading the image as a texture of its own. Both public functions run through FindFrame and
 * differ in the loader and in the minification filter for listed names.
 */
#include "resources/frame_lookup.h"

#include "base/file_names.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "resources/res_path_manager.h"
#include "resources/texture_sets.h"

namespace tavimor {
namespace {

using engine::Filter;
using ImageLoader = engine::Texture* (engine::TextureCache::*)(std::string_view);

engine::SpriteFrame* FindFrame(std::string_view name, ImageLoader load, Filter minificationWhenListed) {
    if (name.empty()) return nullptr;
    const bool useSets = CCResPathManager::sharedManager()->IsInited();
    // Frames are keyed by base name once the path manager is inited, and by the full name before
    // that.
    const std::string key = useSets ? SplitFileName(name) : std::string(name);
    auto& frames = engine::SpriteFrameCache::shared();
    if (engine::SpriteFrame* frame = frames.find(key)) return frame;

    const CCTextrueSetManager& sets = *CCTextrueSetManager::sharedManager();
    if (const std::string* sheet = useSets ? sets.GetTextrueSet(key) : nullptr) {
        frames.addSheet(*sheet);
        // A sheet that turns out not to hold the frame gives null; the image file is not tried.
        return frames.find(key);
    }

    engine::Texture* texture = (engine::TextureCache::shared().*load)(key);
    if (!texture) return nullptr;
    if (sets.IsTextureFilterNearest(key)) texture->setFilters(minificationWhenListed, Filter::Nearest);
    return frames.add(key, *texture);
}

}  // namespace

engine::SpriteFrame* spriteFrameByFile(std::string_view name) {
    return FindFrame(name, &engine::TextureCache::addImage, Filter::Nearest);
}

engine::SpriteFrame* spriteFrameByFileEx(std::string_view name) {
    return FindFrame(name, &engine::TextureCache::addImageEx, Filter::Linear);
}

}  // namespace tavimor
