/*
 * Keeps a frame, a crop and two flips, and turns them into a single draw call on the frame.
 * Changes of picture run down one chain, initWithFrame to setFrame to setTextureRect, so the
 * content size follows the crop. Drawing then reads that state and hands the frame a transform and
 * a premultiplied colour.
 */
#include "engine/render/sprite.h"

#include "engine/render/texture_cache.h"

namespace tavimor::engine {
namespace {

constexpr Point kCentre{0.5f, 0.5f};

}  // namespace

Sprite::Sprite(SpriteFrame* frame) { initWithFrame(frame); }

Sprite* Sprite::createFromFile(std::string_view name) {
    Texture* texture = TextureCache::shared().addImage(name);
    return texture ? create<Sprite>(makeRef<SpriteFrame>(*texture).get()) : nullptr;
}

void Sprite::initWithFrame(SpriteFrame* frame) {
    setColor(kWhite);
    setOpacity(kOpaque);
    flipX_ = flipY_ = false;
    setAnchorPoint(kCentre);
    setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setTextureRect({{}, frame ? frame->getSize() : Size{}});
}

void Sprite::setTexture(Texture* texture) { setFrame(texture ? makeRef<SpriteFrame>(*texture).get() : nullptr); }

void Sprite::setTextureRect(const Rect& rect) {
    shown_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) { drawTinted(renderer, toWorld, getColor()); }

void Sprite::drawTinted(Renderer& renderer, const Affine& toWorld, Color3 tint) const {
    if (!frame_) return;
    const Size size = shown_.size;
    // The crop is measured from the top and drawing from the bottom. In a frame 100 high, a crop
    // at y 10 with height 30 has its lower edge at 100 - 10 - 30 = 60.
    const Point corner{shown_.origin.x, frame_->getSize().height - shown_.origin.y - size.height};
    // Brings the crop's corner to the node's origin. A flip mirrors within the same area: with
    // corner.x 20 and width 30, x 20 lands on 30 and x 50 on 0.
    const Affine toSprite{.a = flipX_ ? -1.0f : 1.0f,
                          .d = flipY_ ? -1.0f : 1.0f,
                          .tx = flipX_ ? corner.x + size.width : -corner.x,
                          .ty = flipY_ ? corner.y + size.height : -corner.y};
    frame_->draw(renderer, toWorld * toSprite, {corner, size}, premultiplied(tint, getOpacity()));
}

}  // namespace tavimor::engine
