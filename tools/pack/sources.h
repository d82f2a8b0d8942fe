#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pack/lines.h"
#include "resources/table_columns.h"

// Reads a UTF-8 source, checks it and gives the GBK text that the game loads. Throws PackError.
namespace tavimor::pack {

// Loads without complaint and has no rows.
inline constexpr char kEmptyTable[] = "##id\nINT\n";

struct ConvertedTable {
    std::string text;
    std::vector<int> rowLines;        // the line of each row that the game stores
    std::vector<std::string> rowIds;  // the id of each row as written, in UTF-8
    std::set<int> movedRows;          // the lines of the rows whose fields a slip has moved
    // A line for each way in which the game would read the table otherwise than it is written.
    Faults faults;
    // Whether the text holds every row, so that what the rows name can be checked, faults or not.
    bool complete = false;
    // A line on the first column that the library reads and the table lacks; no fault.
    std::optional<std::string> missingColumn;
    // Lines on cells that the game may read otherwise than meant; no faults.
    std::vector<std::string> notes;
};

// Why an entry of the folder is not read as `what`, "a table" or "a file", when it is no regular file once links are
// followed: a folder, a link to one, a FIFO, a device or a link to nothing. Told from its type alone, as reading a FIFO
// would wait for a writer and a device such as /dev/zero would fill memory.
std::optional<std::string> NotAFile(const std::string& path, std::string_view what);

// What the library reads of the table, by its name in tables/, under each id that loads it.
std::vector<TableColumnsView> DeclarationsOf(std::string_view table);

// Checked against what the library reads of the table under each id that loads it, as CheckTable does.
// Refuses an empty file, and anything that is not a file once links are followed.
ConvertedTable ConvertTable(const std::string& path, std::span<const TableColumnsView> declarations);
// A script of scripts/ or a module of files/.
std::string ConvertScript(const std::string& path);

// What ConvertScript gives for a file: its text, or the lines of the PackError that it throws.
struct ConvertedScript {
    std::optional<std::string> text;
    std::vector<std::string> faults;
};
// Each file converted on `jobs` threads, as the conversion is most of the time that scripts take to pack.
std::vector<ConvertedScript> ConvertScripts(const std::vector<std::string>& paths, unsigned jobs);

}  // namespace tavimor::pack
