#include "resources/ui_text.h"

#include <cstdlib>

#include "engine/java/java.h"

namespace tavimor::CMethod {

engine::Color3 colorFromString(std::string_view text, size_t offset) {
    constexpr size_t kDigits = 6;
    if (offset > text.size() || text.size() - offset < kDigits) return engine::kWhite;
    const auto pair = [&](size_t start) {
        return static_cast<uint8_t>(std::strtol(std::string(text.substr(offset + start, 2)).c_str(), nullptr, 16));
    };
    return {pair(0), pair(2), pair(4)};
}

std::string GetLocalLanguage() {
    return engine::java::callStatic<std::string>(engine::java::kActivityClass, "getCurrentLanguage");
}

}  // namespace tavimor::CMethod
