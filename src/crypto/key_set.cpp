#include "crypto/key_set.h"

#include <optional>

#include "base/numbers.h"

namespace tavimor {
namespace {

std::optional<KeySet> installedKeys;

}  // namespace

int KeyTable::IndexOf(int keyNumber) const {
    const int remainder = keyNumber % CountOf(rows);
    return remainder < 0 ? remainder + CountOf(rows) : remainder;
}

void InstallKeys(KeySet keys) { installedKeys = std::move(keys); }

const KeySet* InstalledKeys() { return installedKeys ? &*installedKeys : nullptr; }

}  // namespace tavimor
