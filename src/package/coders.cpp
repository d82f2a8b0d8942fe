#include "package/coders.h"

#include "base/bytes.h"

namespace tavimor {
namespace {

using Block = std::array<uint32_t, 2>;
using Words = std::array<uint32_t, 4>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kRounds = 32;

uint32_t TeaMix(uint32_t other, uint32_t sum, uint32_t keyA, uint32_t keyB) {
    return ((other << 4) + keyA) ^ (other + sum) ^ ((other >> 5) + keyB);
}

void tea_encode(Block& v, const Words& k) {
    for (uint32_t round = 1; round <= kRounds; ++round) {
        v[0] += TeaMix(v[1], round * kDelta, k[0], k[1]);
        v[1] += TeaMix(v[0], round * kDelta, k[2], k[3]);
    }
}

void tea_decode(Block& v, const Words& k) {
    for (uint32_t round = kRounds; round >= 1; --round) {
        v[1] -= TeaMix(v[0], round * kDelta, k[2], k[3]);
        v[0] -= TeaMix(v[1], round * kDelta, k[0], k[1]);
    }
}

// In a block of two words, the other word is both of a word's neighbours.
uint32_t XxteaMix(uint32_t other, uint32_t sum, uint32_t index, const Words& k) {
    return ((other >> 5 ^ other << 2) + (other >> 3 ^ other << 4)) ^
           ((sum ^ other) + (k[index ^ (sum >> 2 & 3)] ^ other));
}

void xxtea_encode(Block& v, const Words& k) {
    for (uint32_t round = 1; round <= kRounds; ++round) {
        v[0] += XxteaMix(v[1], round * kDelta, 0, k);
        v[1] += XxteaMix(v[0], round * kDelta, 1, k);
    }
}

void xxtea_decode(Block& v, const Words& k) {
    for (uint32_t round = kRounds; round >= 1; --round) {
        v[1] -= XxteaMix(v[0], round * kDelta, 1, k);
        v[0] -= XxteaMix(v[1], round * kDelta, 0, k);
    }
}

// Its own inverse. Stored packages rely on the remainder being a signed one.
void MaskTail(std::span<uint8_t> tail, const Words& words, const PackageKey::TailMask& mask) {
    size_t position = tail.size();
    for (uint8_t& byte : tail) {
        --position;
        byte ^= mask[position] ^ static_cast<uint8_t>(static_cast<int32_t>(words[position % 4]) % 255);
    }
}

template <void kCodeBlock(Block&, const Words&)>
void CodeBuffer(std::span<uint8_t> buffer, const Words& words, const PackageKey::TailMask& mask, bool tail) {
    for (; buffer.size() >= kCoderBlockSize; buffer = buffer.subspan(kCoderBlockSize)) {
        auto block = LoadValue<Block>(buffer.data());
        kCodeBlock(block, words);
        StoreValue(buffer.data(), block);
    }
    if (tail) MaskTail(buffer, words, mask);
}

}  // namespace

void tea_encode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail) {
    CodeBuffer<tea_encode>(buffer, key.words, key.teaTailMask, tail);
}

void tea_decode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail) {
    CodeBuffer<tea_decode>(buffer, key.words, key.teaTailMask, tail);
}

void xxtea_encode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail) {
    CodeBuffer<xxtea_encode>(buffer, key.words, key.xxteaTailMask, tail);
}

void xxtea_decode_buffer(std::span<uint8_t> buffer, const PackageKey& key, bool tail) {
    CodeBuffer<xxtea_decode>(buffer, key.words, key.xxteaTailMask, tail);
}

}  // namespace tavimor
