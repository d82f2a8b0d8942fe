#pragma once

#include <string>
#include <string_view>

#include "crypto/key_set.h"

// New keys from the system's random generator.
namespace tavimor {

inline constexpr size_t kKeyTableRows = 512;

// Tables of that many rows, at least 3; the RSA tables, which are slow to make, get half as many.
KeySet GenerateKeys(size_t rows = kKeyTableRows);

enum class KeyFamily { Aes, Des, Rc4, Rsa, Package };

// Writes new tables of one family into the folder, each as "<table name>.txt", for a key file.
bool GenerateKeyTableFiles(KeyFamily family, const std::string& folder);

// From 0 to 2^31 - 1.
int32_t RandomNumber();

}  // namespace tavimor
