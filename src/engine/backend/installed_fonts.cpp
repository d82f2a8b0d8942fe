#include "engine/backend/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace tavimor::engine {
namespace {

using Config = std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)>;
using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* toFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

Pattern bestMatch(const char* property, const char* value) {
    const Config config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!config || !wanted) return {nullptr, FcPatternDestroy};
    FcPatternAddString(wanted.get(), property, toFc(value));
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    return {FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy};
}

std::string textOf(const Pattern& font, const char* property) {
    FcChar8* text = nullptr;
    if (!font || FcPatternGetString(font.get(), property, 0, &text) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(text);
}

}  // namespace

std::string findFontFamily(const std::string& family) {
    const Pattern font = bestMatch(FC_FAMILY, family.c_str());
    const bool exact = FcStrCmpIgnoreCase(toFc(textOf(font, FC_FAMILY).c_str()), toFc(family.c_str())) == 0;
    return exact ? textOf(font, FC_FILE) : std::string();
}

std::string findCjkFont() { return textOf(bestMatch(FC_LANG, "zh-cn"), FC_FILE); }

}  // namespace tavimor::engine
