#pragma once

#include "engine/render/sprite.h"

namespace tavimor::engine {

// A bar: shows as much of a sprite's picture as its percentage says.
class ProgressTimer : public Node {
public:
    // Without a sprite nothing is drawn.
    explicit ProgressTimer(const Sprite* sprite);

    // Limited to 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // The point that the bar grows from, in fractions of the picture.
    void setMidpoint(Point midpoint) { midpoint_ = midpoint; }
    // Per axis: 1 when it follows the percentage, 0 when it is always shown whole.
    void setBarChangeRate(Point rate) { changeRate_ = rate; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    Ref<SpriteFrame> frame_;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point changeRate_{1, 1};
};

}  // namespace tavimor::engine
