#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"

namespace tavimor {

// A widget's sprite together with the name of its image, so that the image can be freed and loaded again.
class WidgetImage {
public:
    enum class Source { Resources, WritableFolder };

    engine::Sprite& GetSprite() const { return *sprite_; }
    const std::string& GetName() const { return name_; }

    // True when a new image is shown; the sprite then has the colour, opacity, flips and anchor of a new one.
    // An image that is not found changes nothing. An empty name empties the sprite but keeps the last name.
    // Without `loadNow` the name is only stored.
    bool Set(std::string_view name, bool loadNow, Source source = Source::Resources);
    // So that a reused item window does not bring the picture of its former use back.
    void Forget() { name_.clear(); }
    void Free() const { sprite_->setFrame(nullptr); }
    bool Reload() { return Set(name_, true, source_); }

private:
    engine::Ref<engine::Sprite> sprite_ = engine::makeRef<engine::Sprite>();
    std::string name_;
    Source source_ = Source::Resources;
};

}  // namespace tavimor
