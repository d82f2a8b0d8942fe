#pragma once

#include <string_view>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

// A node that shows a sprite frame, or part of one, tinted by its colour and opacity.
// It is anchored at its centre and as large as what it shows.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame* frame = nullptr);
    // Autoreleased; null when the image cannot be loaded.
    static Sprite* createFromFile(std::string_view name);

    // Shows the frame and puts colour, opacity, flips and anchor back to those of a new sprite.
    void initWithFrame(SpriteFrame* frame);

    // Null leaves the sprite empty and without size.
    void setFrame(SpriteFrame* frame);
    SpriteFrame* getFrame() const { return frame_.get(); }
    void setTexture(Texture* texture);
    Texture* getTexture() const { return frame_ ? &frame_->getTexture() : nullptr; }

    // Crops the sprite. The rectangle is measured from the top left of the frame's whole picture,
    // so it means the same whether or not the picture comes from a sheet.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return shown_; }

    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

protected:
    void drawTinted(Renderer& renderer, const Affine& toWorld, Color3 tint) const;

private:
    Ref<SpriteFrame> frame_;
    Rect shown_;
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace tavimor::engine
