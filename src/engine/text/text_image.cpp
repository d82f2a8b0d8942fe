/*
 * Lays out UTF-8 text in lines and gives either its size or its picture. measureText and
 * renderText both start from layOut, which finds a font, has wrap split the text and settles the
 * width and height, so the two agree on the size. renderText then draws the lines from the top
 * down.
 */
#include "engine/text/text_image.h"

#include <algorithm>
#include <vector>

#include "base/numbers.h"
#include "base/utf8.h"
#include "engine/backend/font.h"
#include "engine/backend/installed_fonts.h"

namespace tavimor::engine {
namespace {

// From here on come the scripts that are written without spaces.
constexpr char32_t kFirstIdeograph = 0x2E80;

// A null font goes with no lines and a zero size, so the loop in renderText never reaches through
// it.
struct Layout {
    const Font* font = nullptr;
    std::vector<std::string> lines;
    int width = 0;
    int height = 0;
};

// Breaks after a space or beside an ideograph, and inside a word only when the word fills the line.
void wrap(std::string_view text, int limit, Layout& layout) {
    std::string line;
    size_t lastBreak = 0;
    // Ends the line after that many bytes; the remainder starts the next one. lastBreak counts
    // from the old start, so it is reset.
    const auto finishLine = [&](size_t length) {
        layout.lines.push_back(line.substr(0, length));
        line.erase(0, length);
        lastBreak = 0;
    };
    for (const auto [code, bytes] : DecodeUtf8(text)) {
        // An empty line counts too: "a\n\nb" gives three lines. The next test then drops the
        // newline itself.
        if (code == '\n') finishLine(line.size());
        if (code < ' ' && code != '\t') continue;
        const bool isSpace = code <= ' ';
        if (code >= kFirstIdeograph) lastBreak = line.size();
        // Repeats because the remainder may still be too wide. With room for five equal letters,
        // "ab cdef" breaks after "ab " when the e arrives. A character wider than the limit gets a
        // line of its own, since an empty line ends the loop.
        while (limit > 0 && !isSpace && !line.empty() && layout.font->measure(line + std::string(bytes)) > limit) {
            finishLine(lastBreak > 0 ? lastBreak : line.size());
        }
        line += isSpace ? " " : bytes;
        if (isSpace || code >= kFirstIdeograph) lastBreak = line.size();
    }
    if (!line.empty()) finishLine(line.size());
}

Layout layOut(std::string_view text, const TextStyle& style) {
    Layout layout;
    if (!text.empty()) layout.font = Font::find(style.fontName, SaturateTo(style.fontSize), text);
    if (!layout.font) return {};

    const int boxWidth = std::min(SaturateTo(style.box.width), kMaxTextSide);
    const int boxHeight = SaturateTo(style.box.height);
    wrap(text, boxWidth, layout);
    layout.lines.resize(std::min<size_t>(layout.lines.size(), kMaxTextSide));

    int widest = 0;
    for (const std::string& line : layout.lines) widest = std::max(widest, layout.font->measure(line));
    layout.width = std::min(boxWidth > 0 ? boxWidth : widest, kMaxTextSide);
    layout.height =
        std::min(boxHeight > 0 ? boxHeight : CountOf(layout.lines) * layout.font->lineHeight(), kMaxTextSide);
    return layout;
}

int indent(TextAlign align, int spare) {
    // A line wider than the image keeps its beginning and loses its end. With 39 pixels to spare,
    // Center gives 19 and Right 39.
    if (align == TextAlign::Left || spare < 0) return 0;
    return align == TextAlign::Center ? spare / 2 : spare;
}

}  // namespace

void prepareText() { readFontSettingsAhead(); }

Size measureText(std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

Image renderText(std::string_view text, const TextStyle& style) {
    const Layout layout = layOut(text, style);
    Image image(layout.width, layout.height);
    int top = 0;
    for (const std::string& line : layout.lines) {
        if (top >= layout.height) break;
        const Image pixels = layout.font->render(line);
        image.fillWithImage(&pixels, indent(style.align, layout.width - pixels.getWidth()), top);
        top += layout.font->lineHeight();
    }
    return image;
}

}  // namespace tavimor::engine
