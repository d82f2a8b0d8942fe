#pragma once

#include <string>
#include <string_view>

namespace tavimor::pack {

// The GBK text of a UTF-8 script that the game reads as the script reads: each text as its GBK form, on its lines.
// The script must have a GBK form.
std::string ScriptToGbk(std::string_view utf8);

}  // namespace tavimor::pack
