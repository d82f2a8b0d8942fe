#pragma once

#include <string>
#include <string_view>

namespace tavimor::pack {

// The GBK text of a UTF-8 script that the game reads as the script reads: each text as its GBK form, on its lines.
// The script must have a GBK form.
std::string ScriptToGbk(std::string_view utf8);

// The script with each character of its comments that GBK lacks, such as an emoji, written as "?", as the game never
// reads a comment; the rest stays as it is.
std::string MarkLackingInComments(std::string_view utf8);

}  // namespace tavimor::pack
