#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/scene/geometry.h"

namespace tavimor::engine {

// A ".fnt" description in text form: where each character lies on the font's one page.
struct BitmapFont {
    struct Glyph {
        Rect packed;   // on the page, from its top left
        Point offset;  // from the pen at the top of the line, y down
        float advance = 0;
    };

    // Kept for the life of the process. Null, with a log line, when the file is unusable.
    static const BitmapFont* load(std::string_view file);
    // What load reads of a file's text, which it takes when the font has a page and characters.
    static BitmapFont parse(std::string_view text);
    bool isUsable() const { return !pageFile.empty() && !glyphs.empty(); }

    float kerning(char32_t first, char32_t second) const;

    std::string pageFile;
    float lineHeight = 0;
    std::map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kernings;
};

}  // namespace tavimor::engine
