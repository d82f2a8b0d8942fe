#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/named_cache.h"
#include "engine/render/sprite_frame.h"

namespace tavimor::engine {

// Sprite frames by name, from sheets and from single images. Main thread only.
class SpriteFrameCache {
public:
    using NearestTest = std::function<bool(std::string_view textureFileName)>;

    static SpriteFrameCache& shared();

    SpriteFrame* find(std::string_view name) const { return frames_.find(name); }
    // A frame over the whole texture.
    SpriteFrame* add(std::string_view name, Texture& texture);
    // Adds the frames of a property-list sheet, unless they are all still here.
    void addSheet(std::string_view path);

    // Decides which sheets are drawn unsmoothed, by the texture name in their metadata.
    void setNearestTest(NearestTest test) { isNearest_ = std::move(test); }
    const NearestTest& nearestTest() const { return isNearest_; }

    void removeUnused();

private:
    NamedCache<SpriteFrame> frames_;
    std::set<std::string, std::less<>> completeSheets_;
    NearestTest isNearest_;
};

}  // namespace tavimor::engine
