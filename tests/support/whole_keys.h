#pragma once

#include "crypto/key_generator.h"
#include "crypto/key_set.h"

namespace tavimor::test {

// Keys with as many rows as a key file holds, made in moments: drawing that many RSA pairs takes seconds, so the rows
// of a few drawn keys come round again. Seeds that pick different rows among the few still pick different keys.
inline KeySet WholeKeys() {
    KeySet keys = GenerateKeys(4);
    for (const KeyTableFormat& format : kKeyTables) {
        std::vector<Bytes>& rows = (keys.*format.table).rows;
        const size_t drawn = rows.size();
        rows.reserve(format.rowCount);
        while (rows.size() < format.rowCount) rows.push_back(rows[rows.size() % drawn]);
    }
    return keys;
}

}  // namespace tavimor::test
