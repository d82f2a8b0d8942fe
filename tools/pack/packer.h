#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tavimor::pack {

// A line for each fault, naming the file and, where there is one, the line in it.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
    explicit PackError(const std::vector<std::string>& faults);
};

// Makes the app archive from a game folder, under the installed keys:
//
//     tables/NAME.tsv    converted to GBK and enciphered; a table left out is packed empty
//     scripts/NAME.lua   likewise
//     files/             into the main package as they are
//     assets/            into the archive, beside the package
//
// Throws PackError, with the faults of all tables at once, and then leaves the archive as it was.
void PackGame(const std::string& folder, const std::string& archivePath);

}  // namespace tavimor::pack
