#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/table.h"

// The fields of a table's lines, and how the packer's lines quote them.
namespace tavimor::pack {

// INT and FLOAT convert into each other.
inline bool IsText(EnumTabEleType type) { return type == EnumTabEleType::String; }

// "1 type", "3 types".
std::string Counted(size_t count, std::string_view noun);

// The words of a text that holds no tab but spaces between words, as one copied from a web page may: the game parts
// fields by tabs alone, and reads it as one field. Nothing for a text of one word or with a tab.
std::optional<std::vector<std::string_view>> WordsParted(std::string_view text);

// The line of a fault that a line holds spaces where the game parts by tabs, in place of those that follow from it.
inline constexpr std::string_view kPartedBySpaces = "are parted by spaces, where the game parts them by tabs alone";

// A field as a fault quotes it: whole, or its first characters and its length.
std::string QuotedField(std::string_view field);

// Every field, also the empty one after a last tab.
std::vector<std::string_view> FieldsOf(std::string_view line);

}  // namespace tavimor::pack
