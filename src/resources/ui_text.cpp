#include "resources/ui_text.h"

#include <charconv>

#include "engine/java/java.h"

namespace tavimor::CMethod {

engine::Color3 colorFromString(std::string_view text, size_t offset) {
    constexpr size_t kDigits = 6;
    if (offset > text.size() || text.size() - offset < kDigits) return engine::kWhite;
    // Each pair as far as it is hexadecimal: no sign or blank is skipped, and a pair without a leading digit is 0.
    const auto pair = [&](size_t start) {
        uint8_t value = 0;
        const char* first = text.data() + offset + start;
        std::from_chars(first, first + 2, value, 16);
        return value;
    };
    return {pair(0), pair(2), pair(4)};
}

std::string GetLocalLanguage() {
    return engine::java::callStatic<std::string>(engine::java::kActivityClass, "getCurrentLanguage");
}

}  // namespace tavimor::CMethod
