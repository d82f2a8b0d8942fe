/*
 * Sizes a Bloom filter, derives its salts from a seed, and sets or tests one bit per salt for a
 * text. compute_optimal_parameters must succeed before the filter is built, since the constructor
 * takes the hash count and table size from its result. Each salt then serves as the starting value
 * of hash_bytes, whose result modulo the table size picks the bit, so insert and contains agree
 * only while salts, hash and size stay the same.
 */
#include "core/bloom_filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tavimor {
namespace {

constexpr uint32_t kScrambler = 0xA5A5A5A5;
constexpr int kHashCountSearchLimit = 1000;

// The word filter takes the first 13; the rest only have to be distinct and not zero.
constexpr auto base_salts = [] {
    std::array<uint32_t, 128> salts = {0xaaaaaaaa, 0x55555555, 0x33333333, 0xcccccccc, 0x66666666, 0x99999999,
                                       0xb5b5b5b5, 0x4b4b4b4b, 0xaa55aa55, 0x55335533, 0x33cc33cc, 0xcc66cc66,
                                       0x66996699, 0x99b599b5, 0xb54bb54b, 0x4baa4baa};
    // Multiplying by an odd number modulo 2^32 keeps distinct indices distinct and nonzero.
    for (uint32_t i = 16; i < salts.size(); ++i) salts[i] = i * 0x9E3779B1u;
    return salts;
}();

void AppendRandomSalts(std::vector<uint32_t>& salts, size_t count, uint32_t seed) {
    srand48(seed);
    while (salts.size() < count) {
        const auto first = static_cast<uint32_t>(lrand48());
        const uint32_t salt = first * static_cast<uint32_t>(lrand48());
        if (salt != 0 && std::find(salts.begin(), salts.end(), salt) == salts.end()) salts.push_back(salt);
    }
}

std::vector<uint32_t> make_salts(size_t count, uint32_t seed) {
    std::vector<uint32_t> salts(base_salts.begin(), base_salts.begin() + std::min(count, base_salts.size()));
    if (count > base_salts.size()) {
        AppendRandomSalts(salts, count, seed);
        return salts;
    }
    // Works in place, so order matters: with 13 salts, entries 10 to 12 multiply by salts 0 to 2,
    // which are already changed.
    for (size_t i = 0; i < count; ++i) salts[i] = salts[i] * salts[(i + 3) % count] + seed;
    return salts;
}

// Takes a little-endian number of `width` bytes off the front.
uint32_t TakeWord(std::string_view& bytes, size_t width) {
    uint32_t word = 0;
    for (size_t i = 0; i < width; ++i) word |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
    bytes.remove_prefix(width);
    return word;
}

uint32_t MixOdd(uint32_t hash, uint32_t word) { return (hash << 7) ^ (word * (hash >> 3)); }

uint32_t MixEven(uint32_t hash, uint32_t word) { return ~((hash << 11) + (word ^ (hash >> 5))); }

}  // namespace

uint32_t hash_bytes(std::string_view bytes, uint32_t hash) {
    while (bytes.size() >= 8) {
        // Taken in its own statement because the operands of ^ have no fixed order, and the two
        // words must not swap.
        const uint32_t first = TakeWord(bytes, 4);
        hash ^= MixOdd(hash, first) ^ MixEven(hash, TakeWord(bytes, 4));
    }
    // At most 7 bytes remain. Of 7, four go through MixEven, two through MixOdd, and the last is
    // added with step 2; of 3, two go through MixEven and the last gets step 1.
    uint32_t step = 0;
    for (const size_t width : {4, 2}) {
        if (bytes.size() < width) continue;
        const uint32_t word = TakeWord(bytes, width);
        hash ^= step++ % 2 == 1 ? MixOdd(hash, word) : MixEven(hash, word);
    }
    if (!bytes.empty()) hash += (TakeWord(bytes, 1) ^ (hash * kScrambler)) + step;
    return hash;
}

bool bloom_parameters::operator!() const {
    return maxTableBits < minTableBits || minHashCount > maxHashCount || minHashCount == 0 || projectedCount == 0 ||
           falsePositiveRate < 0 || std::isinf(falsePositiveRate) || seed == 0 ||
           seed == std::numeric_limits<uint64_t>::max();
}

bool bloom_parameters::compute_optimal_parameters() {
    if (!*this) return false;
    double fewestBits = std::numeric_limits<double>::infinity();
    uint32_t hashCount = 0;
    for (int k = 1; k < kHashCountSearchLimit; ++k) {
        // The bits that k hashes need for the wanted rate. The defaults, 10,000 entries at 1 in
        // 10,000, need fewest at k = 13, about 191,700.
        const double bits =
            -k * static_cast<double>(projectedCount) / std::log(1 - std::pow(falsePositiveRate, 1.0 / k));
        if (bits < fewestBits) {
            fewestBits = bits;
            hashCount = k;
        }
    }
    // Clamped first, as converting a double beyond the integer's range is undefined.
    const auto wholeBits = static_cast<uint64_t>(std::clamp(fewestBits, 0.0, 0x1p63));
    optimal.hashCount = std::clamp(hashCount, minHashCount, maxHashCount);
    // Rounded up to whole bytes, 13 to 16 for instance, before the limits apply.
    optimal.tableBits = std::clamp((wholeBits + 7) / 8 * 8, minTableBits, maxTableBits);
    return true;
}

bloom_filter::bloom_filter(const bloom_parameters& parameters)
    : salts_(make_salts(parameters.optimal.hashCount, static_cast<uint32_t>(parameters.seed * kScrambler + 1))),
      bits_(parameters.optimal.tableBits) {}

void bloom_filter::insert(std::string_view bytes) {
    for (const uint32_t salt : salts_) bits_[compute_indices(bytes, salt)] = true;
}

bool bloom_filter::contains(std::string_view bytes) const {
    // One clear bit proves that the text was never inserted.
    return std::all_of(salts_.begin(), salts_.end(),
                       [&](uint32_t salt) { return bits_[compute_indices(bytes, salt)]; });
}

size_t bloom_filter::compute_indices(std::string_view bytes, uint32_t salt) const {
    return hash_bytes(bytes, salt) % bits_.size();
}

}  // namespace tavimor
