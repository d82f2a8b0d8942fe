#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Where an entry's bytes lie in a zip file, for a reader that takes them in place rather than through the archive.
namespace tavimor::engine {

struct StoredSpan {
    uint64_t offset = 0;  // from the start of the file
    uint64_t size = 0;
    uint32_t checksum = 0;  // the CRC-32 that the archive's directory gives the bytes
};

// The bytes of the entry of exactly that name, where the archive stores it undeflated and unencrypted; nothing where
// it deflates it, lacks it, or describes it in zip64 records, which this reader does not take. The checksum is not
// checked here, as a reader in place may read only part of the entry.
std::optional<StoredSpan> FindStoredEntry(int descriptor, std::string_view name);

}  // namespace tavimor::engine
