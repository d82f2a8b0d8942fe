#pragma once

#include "engine/render/texture.h"

namespace tavimor::engine {

class Renderer;

// One picture inside a texture. A sheet may have cut its transparent border off and turned it.
class SpriteFrame : public Object {
public:
    struct Placement {
        // The kept pixels: their top left corner in the texture, and their size before any turn.
        Rect packed;
        // Stored a quarter turn clockwise.
        bool rotated = false;
        // From the centre of the whole picture to the centre of the kept pixels, y up.
        Point offset = {};
        // Of the whole picture.
        Size size;
    };

    // The whole texture.
    explicit SpriteFrame(Texture& texture);
    SpriteFrame(Texture& texture, const Placement& placement);

    Texture& getTexture() const { return *texture_; }
    Size getSize() const { return placement_.size; }

    // Draws what lies inside `part`, with the picture's bottom left corner at the origin.
    void draw(Renderer& renderer, const Affine& toWorld, const Rect& part, Color4 color) const;

private:
    Point texturePosition(float fromLeft, float fromTop) const;

    Ref<Texture> texture_;
    Placement placement_;
};

}  // namespace tavimor::engine
