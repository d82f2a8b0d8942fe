#pragma once

#include <array>
#include <cstdint>

// A package file is a header, a coded table of records, each followed by its name, and the stored
// bytes of the entities. Before version 27 the table comes last.
namespace tavimor {

namespace package_version {
inline constexpr int32_t kOldest = 21;
inline constexpr int32_t kUnixTimes = 22;
inline constexpr int32_t kTimestamp = 23;
inline constexpr int32_t kTableInOnePiece = 24;
inline constexpr int32_t kTailCoding = 25;
inline constexpr int32_t kXxteaTable = 26;
inline constexpr int32_t kTableFirst = 27;
inline constexpr int32_t kCurrent = 27;
}  // namespace package_version

using PackageMagic = std::array<uint8_t, 4>;
inline constexpr PackageMagic kPackageMagic = {'Z', 'V', 'P', 'K'};
inline constexpr PackageMagic kOlderPackageMagic = {0x4E, 0x50, 0x41, 0x4B};

// From version 23 on a 32-bit timestamp follows.
struct PackageHeader {
    PackageMagic magic{};
    int32_t version = 0;
    uint32_t entryCount = 0;
    uint32_t tableOffset = 0;
    uint32_t dataOffset = 0;
};
static_assert(sizeof(PackageHeader) == 20);
inline constexpr uint32_t kFullHeaderSize = sizeof(PackageHeader) + sizeof(uint32_t);

inline constexpr uint32_t PKF_XXTEA = 0x10;
inline constexpr uint32_t PKF_TEA = 0x100;
inline constexpr uint32_t PKF_ZLIB = 0x1000;
inline constexpr uint32_t PKF_COMPRESS_RESERVED = 0x10000;
inline constexpr uint32_t PKF_CODE_AFTER_COMPRESS = 0x100000;  // moves PKF_TEA behind the deflation

// Shorter data is stored as it is, even under PKF_ZLIB.
inline constexpr uint32_t kSmallestDeflated = 256;
inline constexpr uint32_t kLongestEntityName = 511;

struct EntityRecord {
    uint32_t offset = 0;
    uint32_t packedSize = 0;
    uint32_t size = 0;
    uint32_t flags = PKF_CODE_AFTER_COMPRESS;
    uint32_t modified = 0;  // in version 21 this word and the next are one Windows file time
    uint32_t reserved = 0;
    uint16_t nameLength = 0;
    uint16_t reservedHalf = 0;
};
static_assert(sizeof(EntityRecord) == 28);

constexpr bool HasTeaBeforeDeflation(uint32_t flags) { return (flags & PKF_TEA) && !(flags & PKF_CODE_AFTER_COMPRESS); }
constexpr bool HasTeaAfterDeflation(uint32_t flags) { return (flags & PKF_TEA) && (flags & PKF_CODE_AFTER_COMPRESS); }

}  // namespace tavimor
