/*
 * Draws part of a picture whose transparent border may be missing from the texture. The requested
 * part is cut down to the kept pixels, and each corner of what remains is converted to a texture
 * coordinate for the renderer.
 */
#include "engine/render/sprite_frame.h"

#include <algorithm>

#include "engine/render/renderer.h"

namespace tavimor::engine {

SpriteFrame::SpriteFrame(Texture& texture)
    : SpriteFrame(texture, {.packed = {{}, texture.getContentSize()}, .size = texture.getContentSize()}) {}

SpriteFrame::SpriteFrame(Texture& texture, const Placement& placement) : texture_(&texture), placement_(placement) {}

void SpriteFrame::draw(Renderer& renderer, const Affine& toWorld, const Rect& part, Color4 color) const {
    const Size kept = placement_.packed.size;
    // The kept pixels sit in the middle of the whole picture, shifted by the offset. With 60 of
    // 100 pixels kept and an offset of 5, they start at (100 - 60) / 2 + 5 = 25.
    const float keptLeft = (placement_.size.width - kept.width) / 2 + placement_.offset.x;
    const float keptBottom = (placement_.size.height - kept.height) / 2 + placement_.offset.y;
    const float keptTop = keptBottom + kept.height;

    const float left = std::max(part.minX(), keptLeft);
    const float right = std::min(part.maxX(), keptLeft + kept.width);
    const float bottom = std::max(part.minY(), keptBottom);
    const float top = std::min(part.maxY(), keptTop);
    // A part that lies wholly in the removed border ends here too, as its edges cross.
    if (left >= right || bottom >= top || color.a == 0) return;

    const auto corner = [&](float x, float y) { return texturePosition(x - keptLeft, keptTop - y); };
    renderer.drawQuad(*texture_, toWorld,
                      {.area = {{left, bottom}, {right - left, top - bottom}},
                       .corners = {corner(left, bottom), corner(right, bottom), corner(left, top), corner(right, top)},
                       .color = color});
}

Point SpriteFrame::texturePosition(float fromLeft, float fromTop) const {
    const Rect& packed = placement_.packed;
    // The packed size is that before the turn, so a turned 30 by 20 picture covers 20 by 30 in the
    // sheet. Its top left corner (0, 0) is found at (20, 0), and its bottom left (0, 20) at (0,
    // 0).
    const Point inside = placement_.rotated ? Point{packed.size.height - fromTop, fromLeft} : Point{fromLeft, fromTop};
    const Size whole = texture_->getContentSize();
    return {(packed.origin.x + inside.x) / whole.width, (packed.origin.y + inside.y) / whole.height};
}

}  // namespace tavimor::engine
