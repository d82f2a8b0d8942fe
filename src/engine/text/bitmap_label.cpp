/*
 * Lays text out as one textured quad per character and draws the quads from the font's page.
 * setString rebuilds them through layOut, while draw only adds the current colour and opacity.
 * Without a usable font or page, page_ is null, the layout is skipped and no quads exist, so draw
 * needs no check of its own.
 */
#include "engine/text/bitmap_label.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/render/texture_cache.h"
#include "engine/text/bitmap_font.h"

namespace tavimor::engine {
namespace {

// The font measures down from the top and the label up from the bottom, so the offset and height
// are subtracted. With the pen at 40, an offset of 5 and a height of 20, the quad spans 15 to 35.
Quad glyphQuad(const BitmapFont::Glyph& glyph, Point pen, Size page) {
    const auto [corner, size] = glyph.packed;
    const float left = corner.x / page.width;
    const float right = (corner.x + size.width) / page.width;
    const float top = corner.y / page.height;
    const float bottom = (corner.y + size.height) / page.height;
    return {.area = {{pen.x + glyph.offset.x, pen.y - glyph.offset.y - size.height}, size},
            .corners = {{{left, bottom}, {right, bottom}, {left, top}, {right, top}}}};
}

}  // namespace

// page_ is initialised from font_, so font_ must stay declared before it.
BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile)
    : fontFile_(fontFile),
      font_(BitmapFont::load(fontFile)),
      page_(font_ ? TextureCache::shared().addImage(font_->pageFile) : nullptr) {
    setAnchorPoint({0.5f, 0.5f});
    setString(text);
}

void BitmapLabel::setString(std::string_view text) {
    text_ = text;
    if (page_) layOut();
}

void BitmapLabel::layOut() {
    glyphs_.clear();
    const float height = font_->lineHeight * static_cast<float>(std::count(text_.begin(), text_.end(), '\n') + 1);
    float width = 0;
    // The pen marks the top of the current line. With a line height of 20, "A\nB" is 40 high; the
    // first line starts at 40 and the second at 20.
    Point pen{0, height};
    char32_t previous = 0;
    for (const Utf8Character& character : DecodeUtf8(text_)) {
        if (character.code == '\n') {
            pen = {0, pen.y - font_->lineHeight};
        } else if (const auto found = font_->glyphs.find(character.code); found != font_->glyphs.end()) {
            pen.x += font_->kerning(previous, character.code);
            glyphs_.push_back(glyphQuad(found->second, pen, page_->getContentSize()));
            pen.x += found->second.advance;
            width = std::max(width, pen.x);
        }
        // Line feeds and characters that the font lacks count as previous too, so kerning applies
        // only to characters that are neighbours in the text itself.
        previous = character.code;
    }
    setContentSize({width, height});
}

void BitmapLabel::draw(Renderer& renderer, const Affine& toWorld) {
    // Each quad is copied, so the tint stays out of the stored layout and a new colour needs no
    // new one.
    for (Quad glyph : glyphs_) {
        glyph.color = premultiplied(getColor(), getOpacity());
        renderer.drawQuad(*page_, toWorld, glyph);
    }
}

}  // namespace tavimor::engine
