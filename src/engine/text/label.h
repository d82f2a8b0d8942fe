#pragma once

#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/text/text_image.h"

namespace tavimor::engine {

// A sprite of UTF-8 text. It is measured at once and rasterised when first drawn.
class Label : public Sprite {
public:
    Label() = default;
    Label(std::string_view text, TextStyle style);

    void setString(std::string_view text);
    const std::string& getString() const { return text_; }

    void setStyle(TextStyle style);
    const TextStyle& getStyle() const { return style_; }
    void setDimensions(Size box);

    // Shows ready-drawn pixels from now on, whatever the text and style; resets the sprite.
    // The size is given apart, since an empty line has a height but no pixels.
    void initWithMultiData(Image pixels, Size size);

protected:
    void updateTexture();
    // Null when there is nothing to show.
    virtual Ref<Texture> makeTexture() const;

private:
    std::string text_;
    TextStyle style_;
    bool showsPixels_ = false;
};

}  // namespace tavimor::engine
