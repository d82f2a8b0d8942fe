// The bloom filter behind the banned-word test. Its sizing, salts and hash decide which innocent
// texts are refused along with the banned ones, so changing any of them changes what players may
// type.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tavimor {

struct bloom_parameters {
    struct optimal_parameters_t {
        uint32_t hashCount = 0;
        uint64_t tableBits = 0;
    };

    uint64_t minTableBits = 1;
    uint64_t maxTableBits = 1'000'000;
    uint32_t minHashCount = 1;
    uint32_t maxHashCount = 1'000'000;
    uint64_t projectedCount = 10'000;
    double falsePositiveRate = 1.0 / 10'000;
    uint64_t seed = 1;
    optimal_parameters_t optimal;

    // True when no filter can be sized from these values.
    bool operator!() const;
    // Fills `optimal`; false for unusable parameters.
    bool compute_optimal_parameters();
};

class bloom_filter {
public:
    explicit bloom_filter(const bloom_parameters& parameters);

    void insert(std::string_view bytes);
    // True for all that was inserted and, rarely, for something else.
    bool contains(std::string_view bytes) const;
    // In bits.
    uint64_t size() const { return bits_.size(); }

private:
    size_t compute_indices(std::string_view bytes, uint32_t salt) const;

    std::vector<uint32_t> salts_;
    std::vector<bool> bits_;
};

uint32_t hash_bytes(std::string_view bytes, uint32_t hash);

}  // namespace tavimor
