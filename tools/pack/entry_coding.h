#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "crypto/deflater.h"
#include "package/coders.h"

// How the pack codes each entry of the package: deflated only where that pays, then enciphered by its flags.
namespace tavimor::pack {

// Whether deflating the data is worth its time: not for a kind of file that is compressed already, as a picture, a
// sound or an archive is, nor for one whose first block does not shrink, as enciphered data does not.
bool WorthDeflating(std::string_view name, ByteView data, const Deflater& fastest);

// The deflaters of one thread.
struct EntryDeflaters {
    Deflater fastest{Deflater::kFastestLevel};
    Deflater usual;
};

// Codes the data by `flags`, which lose PKF_ZLIB where the data is stored undeflated: where it does not shrink by
// enough to pay for its inflating, or is not worth trying. Data under the package's smallest deflated size is stored
// as it is and keeps the bit, as the package library stores it.
Bytes CodeEntry(std::string_view name, Bytes data, uint32_t& flags, const PackageKey& key,
                const EntryDeflaters& deflaters);

}  // namespace tavimor::pack
