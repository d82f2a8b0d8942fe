#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace tavimor::engine {

struct BitmapFont;

// Left-aligned UTF-8 text in a bitmap font, anchored at its centre. Changing the text makes no
// texture. Characters that the font lacks are left out; with an unusable font nothing shows.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }
    bool hasFont() const { return font_ != nullptr; }
    const std::string& getFontFile() const { return fontFile_; }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    void layOut();

    std::string text_;
    std::string fontFile_;
    const BitmapFont* font_;
    Ref<Texture> page_;
    std::vector<Quad> glyphs_;
};

}  // namespace tavimor::engine
