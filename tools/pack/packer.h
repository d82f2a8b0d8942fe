#pragma once

#include <stdexcept>
#include <string>

namespace tavimor::pack {

// One line that names the file at fault, and the line in it where there is one.
struct PackError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes the app archive from a game folder, under the installed keys:
//
//     tables/NAME.tsv    converted to GBK and enciphered; a table left out is packed empty
//     scripts/NAME.lua   likewise
//     files/             into the main package as they are
//     assets/            into the archive, beside the package
//
// Throws PackError, and then leaves the archive as it was.
void PackGame(const std::string& folder, const std::string& archivePath);

}  // namespace tavimor::pack
