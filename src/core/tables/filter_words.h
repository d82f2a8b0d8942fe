#pragma once

#include "resources/table_columns.h"

namespace tavimor {

// Table::FilterWords: the words that names and chat may not hold.
inline constexpr TableColumns kFilterWords{
    "by id, from 1 to one less than the number of rows, once, when a script first asks for the filter",
    {
        {0, "id", kInt, "the word's id; a row whose id is 0, or not below the number of rows, is no word"},
        {1, "word", kString, "a banned word, which the filter finds in a text and masks",
         "GetHaveSensitiveWords, ReplaceSensitiveWords"},
    }};

}  // namespace tavimor
