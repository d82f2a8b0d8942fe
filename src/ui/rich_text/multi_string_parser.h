#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/image.h"
#include "engine/text/text_image.h"

namespace tavimor {

// Cuts a marked-up UTF-8 text into ready-drawn lines, one per call.
//
// "#cRRGGBB", "#sRRGGBB" and "#lRRGGBB" each set the colour of what follows; of adjacent markups only the first of
// each letter counts. Backslash-n and backslash-t stand for a line feed and a tab. Lines break at spaces unless the
// device speaks Chinese. Every owner has a parser of its own, so a half-cut text disturbs nobody else.
class CCMultiStringParser {
public:
    static constexpr float kMaxLineWidth = 1024;

    // The next text asks the device's language anew, as tests that change it need.
    static void forgetLanguage();

    // Replaces whatever was left of the last text.
    void parseString(std::string_view text, std::string_view fontName, float fontSize, float width,
                     engine::Color3 color);
    // False when nothing is left.
    bool cutMultiString();

    // The line just cut, premultiplied. An empty line has no pixels but the full height.
    const engine::Image& getTextData() const { return pixels_; }
    engine::Size getTextSize() const;

    bool isInCut() const { return !text_.empty(); }
    const std::string& getCurrentText() const { return text_; }
    void clear() { text_.clear(); }

private:
    struct sCharacterInfo {
        std::string_view text;
        engine::Color3 color;
        size_t end;  // in the current text
    };
    using Line = std::vector<sCharacterInfo>;

    size_t maxValidLength() const;
    size_t skipMarkup(size_t position);
    void breakFullLine(Line& line, size_t position, bool atSpace);
    void finishLine(const Line& line, size_t consumed);
    void fillLineData(const Line& line);

    std::string text_;
    engine::TextStyle style_;
    engine::Color3 color_;
    float widthLimit_ = 0;
    int lineHeight_ = 0;
    engine::Image pixels_;
};

// All lines of the text in one image, from the top left.
engine::Image RenderRichText(std::string_view text, std::string_view fontName, float fontSize, float width);

}  // namespace tavimor
