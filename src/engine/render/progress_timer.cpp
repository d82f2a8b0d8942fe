/*
 * Draws the part of a sprite frame that a percentage uncovers, cut down around a midpoint.
 */
#include "engine/render/progress_timer.h"

#include <algorithm>

namespace tavimor::engine {
namespace {

constexpr float kFull = 100;

}  // namespace

ProgressTimer::ProgressTimer(const Sprite* sprite) : frame_(sprite ? sprite->getFrame() : nullptr) {
    setAnchorPoint({0.5f, 0.5f});
    if (frame_) setContentSize(frame_->getSize());
}

// The comparison sends NaN to 0 as well as negative values.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressTimer::draw(Renderer& renderer, const Affine& toWorld) {
    if (!frame_) return;
    const Size whole = frame_->getSize();
    const float missing = 1 - percentage_ / kFull;
    // A width of 200 at 25 percent and rate 1 hides 150; midpoint 0 then shows 0 to 50, midpoint 1
    // shows 150 to 200.
    const Size hidden{whole.width * changeRate_.x * missing, whole.height * changeRate_.y * missing};
    const Rect shown{{hidden.width * midpoint_.x, hidden.height * midpoint_.y},
                     {whole.width - hidden.width, whole.height - hidden.height}};
    frame_->draw(renderer, toWorld, shown, premultiplied(getColor(), getOpacity()));
}

}  // namespace tavimor::engine
