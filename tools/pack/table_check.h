#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/lines.h"
#include "resources/table_columns.h"

namespace tavimor::pack {

struct TableCheckResult {
    // "PATH:LINE: ..." for each fault: those of the lines of names and types first, which are the file's own, then
    // those of the other lines, each group in the order of the text.
    Faults faults;
    // The line of each row that the game stores, in the order of its rows.
    std::vector<int> rowLines;
    // The id of each row as the text writes it, which a fault names the row by; the game may read another.
    std::vector<std::string> rowIds;
    // The lines of the rows whose fields a slip has moved, or a line of types of more or fewer types than its names,
    // so that the game reads them in other columns than meant; what such a row names follows from that fault.
    std::set<int> movedRows;
    // False when the rows cannot be read as the library reads them: the file is not UTF-8, a line of types is broken
    // and the check ended there, or the line of names shows columns moved.
    bool columnsKnown = true;
    // "PATH: column N (NAME) is not in the file, ..." for the first column that the library reads and the table stops
    // before, which is no fault: the game reads it as empty on every row.
    std::optional<std::string> missingColumn;
    // "PATH:LINE: ..." for each cell that the game reads otherwise than meant, which is no fault as it may be meant:
    // a cell quoted as a spreadsheet quotes one, and a key with white space at either end.
    std::vector<std::string> notes;
};

// Finds what the game would read otherwise than a table shows it, counting columns and fields from 0: a number cell
// from which the game's own reader takes another number than it says (pack/number_cells.h), named with that number, a
// line break inside a quoted cell, a file parted by commas (pack/spreadsheet_cells.h), a row with fields past the last
// column, empty or not, but for the empty ones that end every row, as an export that ends each line with a tab writes
// them, or with fewer fields than columns, an id that an earlier row has, a key that an earlier row has in a table
// whose rows the library finds by a key, a line of names with more or fewer columns than the line of types below it,
// and text that has no GBK form. An empty cell is fine. A line of types with a word that is no type ends the check,
// as the columns after it are unknown. A field is quoted by its first 40 characters and its length where it is longer.
//
// Each fault is said once, by its cause, and none of what follows from it: a file that is not UTF-8 but reads as GBK
// has that one fault; a row with more fields than columns whose fields fit once those after a cell are joined with it
// has a tab typed inside that cell, one with fewer whose fields fit once the words of a cell parted by spaces stand in
// the columns from it has those spaces in place of tabs, and one with fewer whose fields fit once empty ones stand in
// some place has a field left out there, which is said in place of the fields that it moved; a line of types with an
// empty cell, one type too many or one left out, without or with which its types fit its names and the rows below, has
// that fault alone, and the columns after it are unknown, and a row of as many fields as the names of a line of types
// that misfits them has that line's fault; and the cells of a column typed otherwise than the library reads it are not
// checked against that type.
//
// Against what the library reads of the table, under each id that loads it: a table with lines but no line of types,
// whose rows the game does not store, and a column that the library reads as a number but is typed STRING, or that it
// reads as a text but is typed INT or FLOAT, so that the game reads 0 or "" on every row. A table with rows that stops
// before a column that the library reads is no fault, as a designer may leave trailing columns empty.
//
// The names of a line of types are those of the line just above it when that begins with "##", in position: an empty
// name keeps its place. Where the file uses the names that the library declares, a declared name at another position
// than its own means that a column was left out or added before it, or that two names were swapped, and that fault is
// named instead of the faults of the types that follow from it; a line of names with more or fewer names than its
// types, or mostly of the team's own names, shows nothing of the kind. The game itself reads names only from a line
// that begins with "##id", and leaves out empty ones, so a column that the library finds by its name must be named
// there, where the file has it.
//
// A NUL byte, at which the game's reading of a cell ends, is a fault in a row, in a line of types and in a line of
// names.
//
// The text is UTF-8, and it has the lines and fields of its GBK form, as neither has a tab, a line break or "#" inside
// a character.
TableCheckResult CheckTable(std::string_view utf8, const std::string& path,
                            std::span<const TableColumnsView> declarations);

}  // namespace tavimor::pack
