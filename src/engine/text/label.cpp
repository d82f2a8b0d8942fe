/*
 * Keeps text and style and replaces the sprite's texture whenever either is set. Measuring happens
 * at once, so the content size is current after a setter, while the pixels come from a function
 * handed to the texture.
 */
#include "engine/text/label.h"

#include <utility>

namespace tavimor::engine {

Label::Label(std::string_view text, TextStyle style) : text_(text), style_(std::move(style)) { updateTexture(); }

void Label::setString(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    updateTexture();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    updateTexture();
}

void Label::setDimensions(Size box) {
    style_.box = box;
    updateTexture();
}

void Label::initWithMultiData(Image pixels, Size size) {
    // From here on updateTexture does nothing, so later changes of text or style are stored but
    // leave these pixels in place.
    showsPixels_ = true;
    initWithFrame(makeRef<SpriteFrame>(*makeRef<Texture>(std::move(pixels))).get());
    setTextureRect({{}, size});
}

void Label::updateTexture() {
    if (!showsPixels_) setTexture(makeTexture().get());
}

Ref<Texture> Label::makeTexture() const {
    const Size size = measureText(text_, style_);
    if (size.width <= 0 || size.height <= 0) return nullptr;
    // The function holds copies of text and style, so it does not depend on the label when it
    // runs.
    return makeRef<Texture>(size, [text = text_, style = style_] { return renderText(text, style); });
}

}  // namespace tavimor::engine
