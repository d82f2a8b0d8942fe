#pragma once

#include <string>
#include <vector>

#include "pack/file_checks.h"
#include "pack/secret_search.h"

namespace tavimor::pack {

// As a check of one file (pack/file_checks.h), why a file of the game folder may not ship: it reads as a key file, as
// a copy of the keys left beside the game does, or it holds a secret of the keys (pack/secret_search.h), as its bytes,
// inside a gzip stream, or in a member of a zip archive; either would reach every player unenciphered. Nothing for a
// file that holds none, or that is no regular file, as reading a FIFO would wait for a writer.
std::vector<std::string> KeyCopyFaults(const SecretNeedles& needles, const std::string& path, const FileStatus& seen);

}  // namespace tavimor::pack
