/*
 * Looks up an image's frame by its source and puts it on the sprite, storing the name and source
 * last, so that a failed lookup leaves the former image reloadable.
 */
#include "ui/widgets/widget_image.h"

#include "base/file_names.h"
#include "resources/frame_lookup.h"

namespace tavimor {

bool WidgetImage::Set(std::string_view name, bool loadNow, Source source) {
    if (name.empty()) {
        Free();
        return false;
    }
    if (loadNow) {
        engine::SpriteFrame* frame = source == Source::Resources ? spriteFrameByFile(name) : spriteFrameByFileEx(name);
        if (!frame) return false;
        sprite_->initWithFrame(frame);
    }
    name_ = loadNow ? SplitFileName(name) : std::string(name);
    source_ = source;
    return loadNow;
}

}  // namespace tavimor
