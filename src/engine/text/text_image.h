#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"
#include "engine/scene/geometry.h"

namespace tavimor::engine {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    std::string fontName;
    float fontSize = 0;
    // Lines wrap at the width and are cut off below the height; a side of 0 fits the text.
    Size box = {};
    TextAlign align = TextAlign::Center;
};

// Nothing wider or higher is made, since a graphics card need not take it.
inline constexpr int kMaxTextSide = 4096;

// Starts finding the installed fonts on a thread of its own, which the first text would otherwise wait for.
void prepareText();
// The size that renderText gives; zero when there is nothing to show.
Size measureText(std::string_view text, const TextStyle& style);
// UTF-8 text in white, from the top of the box; the alpha channel holds the coverage.
Image renderText(std::string_view text, const TextStyle& style);

}  // namespace tavimor::engine
