#pragma once

#include <optional>
#include <string>

#include "crypto/key_set.h"

// The key file is text: "name = number" lines, then each table as "[name]" and a row per line,
// written like a C initialiser: {0x01,0xAB},
// Blank lines and lines that begin with "#" are skipped, and so is a byte order mark at its start. A table holds at
// least the rows that its format gives it (kKeyTables), and may hold more.
namespace tavimor {

// On failure `error` is one line that names the file and the fault, with the system's reason where the file cannot
// be read, and never a key.
std::optional<KeySet> LoadKeyFile(const std::string& path, std::string& error);
// The text of the file, which only its owner should be able to read.
std::string FormatKeyFile(const KeySet& keys);
// Only the owner may read the file.
[[nodiscard]] bool SaveKeyFile(const KeySet& keys, const std::string& path);

// The rows as the key file holds them.
std::string FormatKeyRows(const KeyTable& table);

}  // namespace tavimor
