#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "pack/parallel.h"

namespace tavimor::pack {

// A line for each fault, naming the file and, where there is one, the line in it.
struct PackError : std::runtime_error {
    explicit PackError(const std::string& fault) : PackError(std::vector{fault}) {}
    explicit PackError(std::vector<std::string> faults);

    std::vector<std::string> faults;
};

// Makes the app archive from a game folder, under the installed keys:
//
//     tables/NAME.tsv    converted to GBK and enciphered; a table left out is packed empty, but ui.tsv must be there;
//                        a file that is no table of the library's goes into the package as it is (pack/own_tables.h)
//     scripts/NAME.lua   likewise
//     files/             into the main package, a module NAME.lua converted to GBK and the rest as they are
//     assets/            into the archive, beside the package
//
// and beside the archive, at ScriptNamesPath(archivePath), the list of the digests that the scripts are packed and
// run under (base/script_names.h). Both are written beside their files, and renamed into place only once both are
// whole.
//
// First it checks the folder as the game will read it: each table's cells, columns and encoding, and its types
// against what the library reads of it, each script's and module's encoding and syntax, that no file is empty, that the
// window table names windows whose layouts and scripts are there, that the game's own reader reads every layout as it
// is written, and every other file of files/ that it parses (pack/game_readers.h), that both start logos are among the
// assets, that the logic-script table's scripts are there, that every `require` with a literal name finds its module in
// files/, that no modules require one another as they load (pack/require_loops.h), and that no script uses `dofile` or
// `loadfile` with a literal relative name, which reads the device's disk. Any fault throws PackError with a line for
// every fault found, those of a file together and in the order of its lines, after its own (pack/lines.h), and then
// neither the archive nor the list has changed.
//
// Before all that, it refuses in one line an archive or list that is a folder, lies in the game folder, or is
// `keyFile` or another file that the pack reads, however each is spelt; then a file of the folder that reads as a key
// file or holds a secret of the installed keys (pack/key_copies.h), and a folder named as tables/, scripts/, files/ or
// assets/ in another case where that folder is missing. Two files that take one name in the package, where case does
// not count, are a fault that names both. Whatever fails, and when SIGINT, SIGHUP or SIGTERM stops the pack once main()
// has asked for it (pack/leftovers.h), the archive and the list stay as they were and nothing that the pack wrote is
// left.
//
// Once packed, it gives a line for each table that stops before a column that the library reads, which the game reads
// as 0 or "" on every row, and a line for each column of ids whose table lacks some of their rows
// (pack/reference_check.h), and a line for each name that the game finds otherwise than it is meant
// (pack/spellings.h, pack/event_names.h, pack/folder_names.h). What systems and editors leave is left out with a line
// each, and another tool's source that nothing names has one (pack/other_tools.h).
//
// The files are read, deflated where that pays and enciphered on `jobs` threads, with a progress line on standard
// error where it is a terminal (pack/progress.h). Two packs of one unchanged folder give the same bytes: every time
// in the package and the archive is that of a source file.
struct PackOptions {
    unsigned jobs = AllCores();
};

using Notes = std::vector<std::string>;
Notes PackGame(const std::string& folder, const std::string& archivePath, const std::string& keyFile = "",
               const PackOptions& options = {});

}  // namespace tavimor::pack
