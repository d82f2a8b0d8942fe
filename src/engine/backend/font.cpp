/*
 * Finds, opens and caches fonts, and measures and draws lines of text with SDL_ttf. A lookup goes
 * from the name to a Typeface, then to its Font at the wanted size, and moves to the fallback
 * typeface when that font is absent or lacks a character. Typefaces and fonts stay cached for the
 * life of the process, so the pointers handed out remain valid.
 */
#include "engine/backend/font.h"

#include <SDL_ttf.h>

#include <map>
#include <optional>
#include <utility>

#include "base/log.h"
#include "base/numbers.h"
#include "base/utf8.h"
#include "engine/backend/installed_fonts.h"
#include "engine/backend/surface.h"
#include "engine/system/files.h"

namespace tavimor::engine {
namespace {

constexpr std::string_view kFallbackName = "";

// One typeface and the sizes it has been opened at.
class Typeface {
public:
    explicit Typeface(const std::string& name) {
        if (name.ends_with(".ttf")) {
            resource_ = Files::shared().read(name);
            return;
        }
        path_ = name == kFallbackName ? findCjkFont() : findFontFamily(name);
        if (name == kFallbackName && path_.empty()) LogError("No font is installed: text cannot be shown");
    }

    const Font* atSize(int size) {
        // A failed opening leaves an empty entry, so the same size is not tried again. Map nodes
        // do not move, which keeps the returned pointer good as sizes are added.
        const auto [entry, isNew] = sizes_.try_emplace(size);
        if (isNew) {
            if (TTF_Font* face = open(size)) entry->second.emplace(face);
        }
        return entry->second ? &*entry->second : nullptr;
    }

private:
    TTF_Font* open(int size) const {
        if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
        // The stream reads straight from resource_, and SDL_ttf loads glyphs from it on demand, so
        // the bytes must live as long as the face. The 1 makes the face own the stream.
        if (resource_) return TTF_OpenFontRW(SDL_RWFromConstMem(resource_->data(), CountOf(*resource_)), 1, size);
        return path_.empty() ? nullptr : TTF_OpenFont(path_.c_str(), size);
    }

    std::optional<Bytes> resource_;
    std::string path_;
    std::map<int, std::optional<Font>> sizes_;
};

Typeface& typeface(std::string_view name) {
    static auto* typefaces = new std::map<std::string, Typeface>;
    const std::string key(name);
    return typefaces->try_emplace(key, key).first->second;
}

}  // namespace

const Font* Font::find(std::string_view name, int pixelSize, std::string_view text) {
    if (pixelSize < 1 || pixelSize > kMaxSize) return nullptr;
    const Font* named = typeface(name).atSize(pixelSize);
    // The fallback is not tested against the text, and is itself null if it cannot be opened.
    return named && named->canShow(text) ? named : typeface(kFallbackName).atSize(pixelSize);
}

bool Font::canShow(std::string_view text) const {
    for (const Utf8Character& character : DecodeUtf8(text)) {
        // Control characters such as a line break need no glyph, so they do not force the
        // fallback.
        if (character.code >= ' ' && !TTF_GlyphIsProvided32(face_, character.code)) return false;
    }
    return true;
}

int Font::lineHeight() const { return TTF_FontHeight(face_); }

int Font::measure(std::string_view line) const {
    int width = 0;
    // SDL_ttf wants a terminated string, which a view need not be. On failure the width stays 0.
    TTF_SizeUTF8(face_, std::string(line).c_str(), &width, nullptr);
    return width;
}

Image Font::render(std::string_view line) const {
    return toImage(Surface(TTF_RenderUTF8_Blended(face_, std::string(line).c_str(), {255, 255, 255, 255})));
}

}  // namespace tavimor::engine
