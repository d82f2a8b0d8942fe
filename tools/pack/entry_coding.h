#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "crypto/deflater.h"
#include "package/coders.h"

// How the pack codes each entry of the package: deflated only where that pays, then enciphered by its flags.
namespace tavimor::pack {

// As much of an entry as tells whether it shrinks.
inline constexpr size_t kTrialBlock = 64 << 10;

// Whether deflating the data is worth its time: not where its first block does not shrink by enough, as a picture, a
// sound or an archive that is compressed already does not, nor enciphered data. A cheap trial at the fastest level,
// which also finds the pictures of a kind that is usually compressed but are stored loosely.
bool WorthDeflating(ByteView data, const Deflater& fastest);

// The deflaters of one thread.
struct EntryDeflaters {
    Deflater fastest{Deflater::kFastestLevel};
    Deflater usual;
};

// Codes the data by `flags`, which lose PKF_ZLIB where the data is stored undeflated: where it does not shrink by
// enough to pay for its inflating, or is not worth trying. Data under the package's smallest deflated size is stored
// as it is and keeps the bit, as the package library stores it.
Bytes CodeEntry(Bytes data, uint32_t& flags, const PackageKey& key, const EntryDeflaters& deflaters);

}  // namespace tavimor::pack
