#pragma once

#include <string>
#include <string_view>

#include "resources/table.h"

// Whether the game reads a number cell as the number that it says.
namespace tavimor::pack {

enum class Reading { Holds, Not, OutOfRange };

// A field holds where the game's own reader (resources/table.h) takes from it the very number that the field says,
// written with white space at either end, a sign, a fraction or an exponent as a designer may write it: " 5", "+3" and
// "3.0" hold in an integer column, and "3.5", "1e3", "0x10" and "5abc", which the game reads as 3, 1, 0 and 5, do not.
// A float column holds the float nearest to what the field says; "nan", "inf" and a number that the float cannot
// hold, which the game reads as infinite or 0, do not. An empty field holds, and so does every text.
Reading ReadingAs(EnumTabEleType type, std::string_view field);

// "not an integer", "out of the range of a number (...)": how a field that does not hold misses its column's type.
std::string MissedKind(EnumTabEleType type, Reading reading);

// The number that the game reads from the field, as a line names it: "3", "1.5", "inf".
std::string GameReads(EnumTabEleType type, std::string_view field);

}  // namespace tavimor::pack
