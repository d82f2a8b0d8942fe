#pragma once

#include <string>
#include <string_view>

#include "engine/render/image.h"

struct _TTF_Font;

namespace tavimor::engine {

// A typeface at one pixel size. Fonts are opened on first use and kept. Main thread only.
class Font {
public:
    static constexpr int kMaxSize = 512;

    // The font that can show the text: the named one (an installed family, or a ".ttf" resource) if
    // it has every character, else the installed CJK font. Null for a size outside 1 to kMaxSize.
    static const Font* find(std::string_view name, int pixelSize, std::string_view text);

    explicit Font(_TTF_Font* face) : face_(face) {}

    int lineHeight() const;
    // Of one line of UTF-8.
    int measure(std::string_view line) const;
    // White; the alpha channel holds the coverage.
    Image render(std::string_view line) const;

private:
    bool canShow(std::string_view text) const;

    _TTF_Font* face_;
};

}  // namespace tavimor::engine
