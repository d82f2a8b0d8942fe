/*
 * Hands out labels from a pool that grows when it has no hidden label of the wanted font file.
 */
#include "player/font_pool.h"

#include "engine/text/bitmap_label.h"

namespace tavimor {

engine::BitmapLabel* GetUserFont(engine::Node& parent, std::string_view fontFile, std::string_view text) {
    static auto& pool = *new std::vector<engine::Ref<engine::BitmapLabel>>;
    for (engine::BitmapLabel* label : pool) {
        if (label->isVisible() || label->getFontFile() != fontFile) continue;
        // The pool's reference keeps the label alive between leaving the old parent and joining
        // the new one.
        label->removeFromParent(/*cleanUp=*/false);
        parent.addChild(label);
        label->setString(text);
        return label;
    }
    parent.addChild(pool.emplace_back(engine::makeRef<engine::BitmapLabel>(text, fontFile)));
    return pool.back();
}

}  // namespace tavimor
