#pragma once

// Flags packed into a word or a byte array, least significant bit first.

#include "protocol/wire_forms.h"

namespace tavimor {

struct IntegerBitFlag {
    // Only the values 0 and 1 and the bits 0 to 31 have an effect.
    static constexpr void set_bit_flag(uint32_t& flags, int bit, int value) {
        if (value == 0) flags &= ~Mask(bit);
        if (value == 1) flags |= Mask(bit);
    }
    static constexpr bool get_bit_flag(uint32_t flags, int bit) { return (flags & Mask(bit)) != 0; }

private:
    static constexpr uint32_t Mask(int bit) { return bit >= 0 && bit < 32 ? 1u << bit : 0; }
};

template <size_t ByteCount, size_t BitCount>
struct BitSet {
    static_assert(BitCount <= ByteCount * 8);
    static constexpr size_t kBitCount = BitCount;

    std::array<uint8_t, ByteCount> bytes{};

    // 1 or 0; -1 for a bit that the set does not have.
    constexpr int BitValue(size_t bit) const { return bit < BitCount ? (bytes[bit / 8] >> bit % 8) & 1 : -1; }
    constexpr void SetBit(size_t bit) {
        if (bit < BitCount) bytes[bit / 8] |= static_cast<uint8_t>(1u << bit % 8);
    }

    constexpr void fields(auto& wire) { wire(NAMED(bytes)); }
};

}  // namespace tavimor
