/*
 * Turns the text form of a bitmap font into lookup tables and caches the result by file name.
 * parse cuts the text into lines, readLine picks the table by the line's first word, and Line
 * extracts the values by key. load adds the reading of the file, the check that the font is usable
 * and the path of its page. Only usable fonts are cached, so a failed one is read again at the
 * next request.
 */
#include "engine/text/bitmap_font.h"

#include <charconv>

#include "base/files.h"
#include "base/log.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

// A line such as: char id=65 x=2 y=0
struct Line {
    std::string_view text;

    // Gives everything after "key=", not just the value; the callers stop at its end themselves.
    // The leading space in the marker makes the key match whole: for "char id=65 x=2 y=0", "x"
    // gives "2 y=0", of which integer reads 2.
    std::string_view after(std::string_view key) const {
        const std::string marker = " " + std::string(key) + "=";
        const size_t start = text.find(marker);
        return start == text.npos ? std::string_view() : text.substr(start + marker.size());
    }

    int integer(std::string_view key) const {
        const std::string_view value = after(key);
        // A key that is missing or has no number reads as 0.
        int result = 0;
        std::from_chars(value.data(), value.data() + value.size(), result);
        return result;
    }

    float number(std::string_view key) const { return static_cast<float>(integer(key)); }
    char32_t code(std::string_view key) const { return static_cast<char32_t>(integer(key)); }

    std::string quoted(std::string_view key) const {
        const std::string_view value = after(key);
        // In "a.png" with its quotes, the closing one is at 6, so 5 characters from index 1 are
        // taken. Without a closing quote the rest of the line is taken.
        return value.starts_with('"') ? std::string(value.substr(1, value.find('"', 1) - 1)) : std::string();
    }
};

void readLine(Line line, BitmapFont& font) {
    if (line.text.starts_with("common ")) {
        font.lineHeight = line.number("lineHeight");
    } else if (line.text.starts_with("page ") && font.pageFile.empty()) {
        // The first page named is kept, and later page lines are passed over.
        font.pageFile = line.quoted("file");
    } else if (line.text.starts_with("char ") && line.integer("page") == 0) {
        // Characters on other pages are dropped, as only one page is loaded. A line that names no
        // page counts as page 0.
        font.glyphs[line.code("id")] = {
            .packed = {{line.number("x"), line.number("y")}, {line.number("width"), line.number("height")}},
            .offset = {line.number("xoffset"), line.number("yoffset")},
            .advance = line.number("xadvance")};
    } else if (line.text.starts_with("kerning ")) {
        font.kernings[{line.code("first"), line.code("second")}] = line.number("amount");
    }
}

}  // namespace

BitmapFont BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        readLine({line}, font);
        // The 1 is for the line feed, which a last line may lack; the minimum keeps the removal
        // within the text then.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return font;
}

const BitmapFont* BitmapFont::load(std::string_view file) {
    // The map is never freed and its nodes do not move, so the pointers handed out stay valid
    // while more fonts are added. std::less<> allows a lookup by string_view without making a
    // string.
    static auto* fonts = new std::map<std::string, BitmapFont, std::less<>>;
    if (const auto found = fonts->find(file); found != fonts->end()) return &found->second;

    BitmapFont font = parse(AsText(Files::shared().read(std::string(file)).value_or(Bytes())));
    if (!font.isUsable()) {
        LogWarning("Cannot load the bitmap font {}", file);
        return nullptr;
    }
    // The description names its page relative to its own folder, so the folder is put in front
    // before the font is stored.
    font.pageFile.insert(0, ParentFolder(file));
    return &fonts->emplace(file, std::move(font)).first->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    const auto found = kernings.find({first, second});
    return found == kernings.end() ? 0 : found->second;
}

}  // namespace tavimor::engine
