#include "engine/backend/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <future>
#include <memory>

namespace tavimor::engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

const FcChar8* toFc(const char* text) { return reinterpret_cast<const FcChar8*>(text); }

// Reading the configuration is most of what a lookup costs, so it is read once, on a thread of its own. It is destroyed
// with the process's statics, after its reading has ended, because the leak checker cannot follow the offsets that it
// holds in place of pointers.
class Configuration {
public:
    Configuration() : config_(std::async(std::launch::async, FcInitLoadConfigAndFonts)) {}
    ~Configuration() {
        if (FcConfig* config = get()) FcConfigDestroy(config);
    }
    FcConfig* get() const { return config_.get(); }

private:
    std::shared_future<FcConfig*> config_;
};

const Configuration& configuration() {
    static const Configuration config;
    return config;
}

Pattern bestMatch(const char* property, const char* value) {
    FcConfig* const config = configuration().get();
    const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
    if (!config || !wanted) return {nullptr, FcPatternDestroy};
    FcPatternAddString(wanted.get(), property, toFc(value));
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    return {FcFontMatch(config, wanted.get(), &result), FcPatternDestroy};
}

std::string textOf(const Pattern& font, const char* property) {
    FcChar8* text = nullptr;
    if (!font || FcPatternGetString(font.get(), property, 0, &text) != FcResultMatch) return {};
    return reinterpret_cast<const char*>(text);
}

}  // namespace

void readFontSettingsAhead() { configuration(); }

std::string findFontFamily(const std::string& family) {
    const Pattern font = bestMatch(FC_FAMILY, family.c_str());
    const bool exact = FcStrCmpIgnoreCase(toFc(textOf(font, FC_FAMILY).c_str()), toFc(family.c_str())) == 0;
    return exact ? textOf(font, FC_FILE) : std::string();
}

std::string findCjkFont() { return textOf(bestMatch(FC_LANG, "zh-cn"), FC_FILE); }

}  // namespace tavimor::engine
