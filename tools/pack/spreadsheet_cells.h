#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// What a spreadsheet and its exports leave in a table, which the game reads as it stands: it knows no quoting and
// parts cells by tabs alone.
namespace tavimor::pack {

// The text meant by a cell quoted as a spreadsheet quotes one that holds quotes: between quotes, with each of its own
// doubled, as "Clear ""%s"" first." for Clear "%s" first. Nothing for any other cell, also "Hello" in quotes, which a
// designer may mean.
std::optional<std::string> SpreadsheetQuoted(std::string_view cell);

// A cell quoted as a spreadsheet quotes one with a line break inside: it begins the last field of a row with a quote
// that no quote ends there, and a later row of the same rows begins with its end, a field of an odd number of quotes;
// the lines between hold no tab.
struct QuotedBreak {
    size_t column;  // of the cell in the row that it begins
    int lastLine;   // that holds its end
};
// By the line of the row that each begins.
std::map<int, QuotedBreak> FindQuotedBreaks(std::string_view text);

// Whether a line of types that holds no tab is the types of a file parted by commas, as a .csv file is:
// "INT,STRING,STRING".
bool TypesPartedByCommas(std::string_view line);

// The key without the white space at either end, by which a script that asks for it so finds nothing; nothing where
// it has none.
std::optional<std::string_view> WithoutEdgeSpaces(std::string_view key);

}  // namespace tavimor::pack
