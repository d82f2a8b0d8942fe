#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/bytes.h"

namespace tavimor {

// Rows of equal length.
struct KeyTable {
    std::vector<Bytes> rows;

    // The key number modulo the table's length, also for negative numbers.
    int IndexOf(int keyNumber) const;
    ByteView operator[](int keyNumber) const { return rows[static_cast<size_t>(IndexOf(keyNumber))]; }
};

// Every secret that the client and the packer share.
struct KeySet {
    KeyTable aes;
    KeyTable des1, des2, des3;
    KeyTable rc4;
    KeyTable rsaN, rsaD, rsaP, rsaQ, rsaExponent;  // hexadecimal digits; the exponent has one row
    KeyTable package1, package2, package3;         // decimal digits, padded with zero bytes
    KeyTable teaTailMask, xxteaTailMask;           // one row each

    int32_t plainScriptSeed = 0;
    int32_t scriptSeed = 0;
    int32_t tableSeed = 0;
    int32_t packageKeyNumber = 0;
};

// How a table is named in files, the length of its rows, and how many rows a key file holds at least: a key number
// picks among that many, so a table cut short keys with other rows.
struct KeyTableFormat {
    std::string_view name;
    KeyTable KeySet::*table;
    size_t rowSize;
    size_t rowCount;
};

inline constexpr KeyTableFormat kKeyTables[] = {
    {"aesKey", &KeySet::aes, 16, 512},
    {"desKey1", &KeySet::des1, 8, 512},
    {"desKey2", &KeySet::des2, 8, 512},
    {"desKey3", &KeySet::des3, 8, 512},
    {"rc4Key", &KeySet::rc4, 8, 512},
    {"rsaKeyN", &KeySet::rsaN, 256, 256},
    {"rsaKeyD", &KeySet::rsaD, 256, 256},
    {"rsaKeyP", &KeySet::rsaP, 128, 256},
    {"rsaKeyQ", &KeySet::rsaQ, 128, 256},
    {"rsaExponent", &KeySet::rsaExponent, 6, 1},
    {"PackageKey1", &KeySet::package1, 12, 512},
    {"PackageKey2", &KeySet::package2, 12, 512},
    {"PackageKey3", &KeySet::package3, 12, 512},
    {"teaTailMask", &KeySet::teaTailMask, 8, 1},
    {"xxteaTailMask", &KeySet::xxteaTailMask, 8, 1},
};

// Makes these the keys of the process. Done at start-up, before any other thread uses them.
void InstallKeys(KeySet keys);
// Null until keys are installed; whatever needs a key then fails.
const KeySet* InstalledKeys();

}  // namespace tavimor
