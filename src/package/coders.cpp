#include "package/coders.h"

#include <algorithm>

#include "base/bytes.h"

namespace tavimor {
namespace {

using Words = std::array<uint32_t, 4>;

constexpr uint32_t kDelta = 0x9E3779B9;
constexpr uint32_t kRounds = 32;

// Blocks are coded apart from each other, so a group of them goes through the rounds side by side, a lane for each
// block, which lets the processor work on all of them at once.
constexpr size_t kLanes = 32;
struct Lanes {
    std::array<uint32_t, kLanes> first{};
    std::array<uint32_t, kLanes> second{};
};

uint32_t TeaMix(uint32_t other, uint32_t sum, uint32_t keyA, uint32_t keyB) {
    return ((other << 4) + keyA) ^ (other + sum) ^ ((other >> 5) + keyB);
}

[[gnu::always_inline]] inline void tea_encode(Lanes& v, const Words& k) {
    for (uint32_t round = 1; round <= kRounds; ++round) {
        const uint32_t sum = round * kDelta;
        for (size_t i = 0; i < kLanes; ++i) v.first[i] += TeaMix(v.second[i], sum, k[0], k[1]);
        for (size_t i = 0; i < kLanes; ++i) v.second[i] += TeaMix(v.first[i], sum, k[2], k[3]);
    }
}

[[gnu::always_inline]] inline void tea_decode(Lanes& v, const Words& k) {
    for (uint32_t round = kRounds; round >= 1; --round) {
        const uint32_t sum = round * kDelta;
        for (size_t i = 0; i < kLanes; ++i) v.second[i] -= TeaMix(v.first[i], sum, k[2], k[3]);
        for (size_t i = 0; i < kLanes; ++i) v.first[i] -= TeaMix(v.second[i], sum, k[0], k[1]);
    }
}

// In a block of two words, the other word is both of a word's neighbours.
uint32_t XxteaMix(uint32_t other, uint32_t sum, uint32_t index, const Words& k) {
    return ((other >> 5 ^ other << 2) + (other >> 3 ^ other << 4)) ^
           ((sum ^ other) + (k[index ^ (sum >> 2 & 3)] ^ other));
}

[[gnu::always_inline]] inline void xxtea_encode(Lanes& v, const Words& k) {
    for (uint32_t round = 1; round <= kRounds; ++round) {
        const uint32_t sum = round * kDelta;
        for (size_t i = 0; i < kLanes; ++i) v.first[i] += XxteaMix(v.second[i], sum, 0, k);
        for (size_t i = 0; i < kLanes; ++i) v.second[i] += XxteaMix(v.first[i], sum, 1, k);
    }
}

[[gnu::always_inline]] inline void xxtea_decode(Lanes& v, const Words& k) {
    for (uint32_t round = kRounds; round >= 1; --round) {
        const uint32_t sum = round * kDelta;
        for (size_t i = 0; i < kLanes; ++i) v.second[i] -= XxteaMix(v.first[i], sum, 1, k);
        for (size_t i = 0; i < kLanes; ++i) v.first[i] -= XxteaMix(v.second[i], sum, 0, k);
    }
}

#if defined(__x86_64__)
template <void kCodeLanes(Lanes&, const Words&)>
[[gnu::target("avx2")]] void CodeLanesWide(Lanes& lanes, const Words& words) {
    kCodeLanes(lanes, words);
}
#endif

// Its own inverse. Stored packages rely on the remainder being a signed one.
void MaskTail(std::span<uint8_t> tail, const Words& words, const PackageKey::TailMask& mask) {
    size_t position = tail.size();
    for (uint8_t& byte : tail) {
        --position;
        byte ^= mask[position] ^ static_cast<uint8_t>(static_cast<int32_t>(words[position % 4]) % 255);
    }
}

// Where the processor has wider vectors, the lanes go through the rounds in half the steps. It is asked as the rounds
// are called, not as the library is loaded, which a sanitizer's build would not survive.
template <void kCodeLanes(Lanes&, const Words&)>
void CodeLanes(Lanes& lanes, const Words& words) {
#if defined(__x86_64__)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) return CodeLanesWide<kCodeLanes>(lanes, words);
#endif
    kCodeLanes(lanes, words);
}

// A last group with fewer blocks leaves its other lanes empty.
template <void kCodeLanes(Lanes&, const Words&)>
void CodeBuffer(std::span<uint8_t> buffer, const Words& words, const PackageKey::TailMask& mask, bool tail) {
    constexpr size_t kHalf = kCoderBlockSize / 2;
    while (buffer.size() >= kCoderBlockSize) {
        const size_t blocks = std::min(kLanes, buffer.size() / kCoderBlockSize);
        Lanes lanes;
        for (size_t i = 0; i < blocks; ++i) {
            lanes.first[i] = LoadValue<uint32_t>(buffer.data() + i * kCoderBlockSize);
            lanes.second[i] = LoadValue<uint32_t>(buffer.data() + i * kCoderBlockSize + kHalf);
        }
        CodeLanes<kCodeLanes>(lanes, words);
        for (size_t i = 0; i < blocks; ++i) {
            StoreValue(buffer.data() + i * kCoderBlockSize, lanes.first[i]);
            StoreValue(buffer.data() + i * kCoderBlockSize + kHalf, lanes.second[i]);
        }
        buffer = buffer.subspan(blocks * kCoderBlockSize);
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
