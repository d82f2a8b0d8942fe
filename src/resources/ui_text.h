#pragma once

#include <string>
#include <string_view>

#include "engine/scene/color.h"

// The text operations that need the engine; the others are in base/text.h.
namespace tavimor::CMethod {

// RRGGBB at the offset, each pair read as far as it is hexadecimal. White when the text is too short.
engine::Color3 colorFromString(std::string_view text, size_t offset = 0);

// The device's language code, such as "zh".
std::string GetLocalLanguage();

}  // namespace tavimor::CMethod
