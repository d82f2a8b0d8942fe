/*
 * Turns marked-up text into line images. parseString stores the text, style and limits;
 * cutMultiString then walks from the front of text_, reads markup into color_, collects characters
 * up to a line feed, the width limit or the end, draws them into pixels_ and erases what it used.
 * The text left over and the current colour thus carry over from call to call, while the image
 * lasts only until the next cut. RenderRichText runs the same loop, copies each image and stacks
 * the copies.
 */
#include "ui/rich_text/multi_string_parser.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "base/console.h"
#include "base/numbers.h"
#include "base/text.h"
#include "base/utf8.h"
#include "resources/ui_text.h"

namespace tavimor {
namespace {

using engine::Color3;
using engine::Image;

constexpr size_t kMarkupLength = 8;
constexpr std::string_view kMarkupLetters = "csl";
constexpr int kMaxLineHeight = 1024;

// The device's language is asked once, at the first break.
std::optional<bool>& KnownWrapsAtSpaces() {
    static auto& wraps = *new std::optional<bool>;
    return wraps;
}

bool WrapsAtSpaces() {
    std::optional<bool>& wraps = KnownWrapsAtSpaces();
    if (!wraps) {
        std::string language = CMethod::GetLocalLanguage();
        CMethod::ConverToLowercase(language);
        wraps = language != "zh";
    }
    return *wraps;
}

// After an escape the first remove_prefix drops the backslash and the loop's own drops the letter,
// so two bytes become one.
std::string ReplaceEscapes(std::string_view text) {
    std::string result;
    for (; !text.empty(); text.remove_prefix(1)) {
        const bool escape = text.starts_with("\\n") || text.starts_with("\\t");
        if (escape) text.remove_prefix(1);
        result += !escape ? text[0] : text[0] == 'n' ? '\n' : '\t';
    }
    return result;
}

// Measured once for the life of the process.
float CharacterWidth(std::string_view character, const engine::TextStyle& style) {
    static auto* widths = new std::map<std::tuple<std::string, int, std::string>, float>;
    const auto [entry, isNew] =
        widths->try_emplace({std::string(character), SaturateTo(style.fontSize), style.fontName});
    if (isNew) entry->second = engine::measureText(character, style).width;
    return entry->second;
}

// Only the alpha of the drawn text is used; the colour is the one passed in.
Image RenderRun(std::string_view text, const engine::TextStyle& style, Color3 color) {
    Image image = engine::renderText(text, style);
    for (engine::Color4& pixel : image.pixels()) pixel = engine::premultiplied(color, pixel.a);
    return image;
}

}  // namespace

void CCMultiStringParser::forgetLanguage() { KnownWrapsAtSpaces().reset(); }

void CCMultiStringParser::parseString(std::string_view text, std::string_view fontName, float fontSize, float width,
                                      Color3 color) {
    text_ = ReplaceEscapes(text);
    style_ = {std::string(fontName), fontSize};
    color_ = color;
    widthLimit_ = width > 0 ? std::min(width, kMaxLineWidth) : 0;
    // A font that measures nothing leaves the line height of the text before, or 0 in a new
    // parser.
    if (const int height = SaturateTo(engine::measureText("A", style_).height); height > 0) {
        lineHeight_ = std::min(height, kMaxLineHeight);
    } else {
        PrintLine("invalid font file name!");
    }
}

engine::Size CCMultiStringParser::getTextSize() const {
    return {static_cast<float>(pixels_.getWidth()), static_cast<float>(lineHeight_)};
}

// The max keeps the unsigned subtraction from wrapping round: 5 bytes give 0, 17 give 9.
size_t CCMultiStringParser::maxValidLength() const { return std::max(text_.size(), kMarkupLength) - kMarkupLength; }

// Takes the colour from the markup that stands at the position, if any, and answers where the text goes on.
size_t CCMultiStringParser::skipMarkup(size_t position) {
    // In "#cff0000#c00ff00x" the second markup is stepped over and x is red; with "#s00ff00" in
    // second place the letter is new and x is green.
    std::string lettersSeen;
    for (; position < maxValidLength() && text_[position] == '#'; position += kMarkupLength) {
        const char letter = text_[position + 1];
        if (kMarkupLetters.find(letter) == std::string_view::npos) break;
        if (lettersSeen.find(letter) == std::string::npos) color_ = CMethod::colorFromString(text_, position + 2);
        lettersSeen += letter;
    }
    // A "#" just a markup's length before the end closes the text, whatever letter follows it.
    return position == maxValidLength() && text_[position] == '#' ? text_.size() : position;
}

bool CCMultiStringParser::cutMultiString() {
    Line line;
    float width = 0;
    for (size_t position = skipMarkup(0); position < text_.size(); position = skipMarkup(position)) {
        const auto [code, bytes] = FirstUtf8Character(std::string_view(text_).substr(position));
        if (code == '\n' || code == '\r') {
            finishLine(line, position + 1);
            return true;
        }
        // Without this step, bytes that yield no character would hold the loop in place.
        if (bytes.empty()) {
            ++position;
            continue;
        }
        const std::string_view character = code == '\t' ? " " : bytes;
        width += CharacterWidth(character, style_);
        // A line takes its first character however wide it is; otherwise nothing would be consumed
        // and a caller's loop would never end.
        if (width > widthLimit_ && !line.empty()) {
            breakFullLine(line, position, character == " ");
            return true;
        }
        position += bytes.size();
        line.push_back({character, color_, position});
    }
    finishLine(line, text_.size());
    return !line.empty();
}

// `position` is that of the character that did not fit.
void CCMultiStringParser::breakFullLine(Line& line, size_t position, bool atSpace) {
    // Goes back to the last space: if the l of "hello world" does not fit, the line keeps "hello "
    // and the next starts at byte 6. A word with no space before it is cut where it stands.
    const auto isSpace = [](const sCharacterInfo& character) { return character.text == " "; };
    const auto afterSpace = std::find_if(line.rbegin(), line.rend(), isSpace).base();
    if (!atSpace && afterSpace != line.begin() && WrapsAtSpaces()) {
        // Markup inside the word has already been read, so the colour returns to that of the
        // word's first character.
        if (afterSpace != line.end()) color_ = afterSpace->color;
        line.erase(afterSpace, line.end());
        position = line.back().end;
    }
    finishLine(line, position);
}

void CCMultiStringParser::finishLine(const Line& line, size_t consumed) {
    // Drawing comes first, because the line's characters are views into text_, which the erase
    // shifts.
    fillLineData(line);
    text_.erase(0, consumed);
}

void CCMultiStringParser::fillLineData(const Line& line) {
    std::vector<Image> runs;
    int width = 0;
    for (auto character = line.begin(); character != line.end();) {
        const Color3 color = character->color;
        std::string text;
        for (; character != line.end() && character->color == color; ++character) text += character->text;
        width += runs.emplace_back(RenderRun(text, style_, color)).getWidth();
    }
    // The widths of the drawn runs need not add up to those of the single characters, so the image
    // is held to the limit.
    pixels_ = Image(std::min(width, SaturateTo(widthLimit_)), lineHeight_);
    int left = 0;
    for (const Image& run : runs) {
        pixels_.fillWithImage(&run, left, 0);
        left += run.getWidth();
    }
}

Image RenderRichText(std::string_view text, std::string_view fontName, float fontSize, float width) {
    CCMultiStringParser parser;
    parser.parseString(text, fontName, fontSize, width, {255, 255, 255});
    const int lineHeight = SaturateTo(parser.getTextSize().height);

    std::vector<Image> lines;
    int widest = 0;
    // Room for one more full line is checked before the cut, so lines that would pass the largest
    // side are left out whole.
    while ((CountOf(lines) + 1) * lineHeight <= engine::kMaxTextSide && parser.cutMultiString()) {
        widest = std::max(widest, lines.emplace_back(parser.getTextData()).getWidth());
    }
    Image image(widest, CountOf(lines) * lineHeight);
    for (int index = 0; index < CountOf(lines); ++index) image.fillWithImage(&lines[index], 0, index * lineHeight);
    return image;
}

}  // namespace tavimor
