#pragma once

#include <string>

// Paths of the system's font files; empty when there is none.
namespace tavimor::engine {

// Starts reading the system's font settings, which the first lookup would otherwise wait for.
void readFontSettingsAhead();

// Only a font of exactly that family, never a look-alike.
std::string findFontFamily(const std::string& family);
// The best font for simplified Chinese.
std::string findCjkFont();

}  // namespace tavimor::engine
