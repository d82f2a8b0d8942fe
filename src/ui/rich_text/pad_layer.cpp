/*
 * Draws a pad and its children, clipped to the pad's own rectangle in world space when the view
 * cut is on.
 */
#include "ui/rich_text/pad_layer.h"

#include "engine/render/renderer.h"

namespace tavimor {

void PadLayer::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (!isVisible()) return;
    const engine::Affine toWorld = parentToWorld * nodeToParentTransform();
    if (!viewCut_) return drawTree(renderer, toWorld);
    const engine::ClipScope clip(renderer, toWorld.apply(engine::Rect{{}, getContentSize()}));
    drawTree(renderer, toWorld);
}

}  // namespace tavimor
