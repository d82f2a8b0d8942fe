#pragma once

#include <array>
#include <cstdint>
#include <span>

// TEA and XXTEA over independent 8-byte blocks, in place. The bytes after the last whole block are
// masked when `tail` is set and left as they are otherwise.
namespace tavimor {

inline constexpr size_t kCoderBlockSize = 8;

struct PackageKey {
    using TailMask = std::array<uint8_t, kCoderBlockSize>;

    std::array<uint32_t, 4> words{};
    TailMask teaTailMask{};
    TailMask xxteaTailMask{};
};

void tea_encode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail);
void tea_decode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail);
void xxtea_encode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail);
void xxtea_decode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail);

}  // namespace tavimor
