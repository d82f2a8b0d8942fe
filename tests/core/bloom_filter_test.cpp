/*
 * The filter's size and its false positives are pinned to exact values. Parameters are computed
 * first and then passed to the filter, which takes its bit count from them.
 */
#include "core/bloom_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace tavimor {
namespace {

bloom_parameters SizedFor(uint64_t words) {
    bloom_parameters parameters;
    parameters.projectedCount = words;
    EXPECT_TRUE(parameters.compute_optimal_parameters());
    return parameters;
}

TEST(BloomFilter, SizesItselfForTheWordCount) {
    // The bit counts are whole bytes at about 19.17 bits a word: 10000 words take 191736 bits,
    // which is 23967 bytes.
    const std::pair<uint64_t, uint64_t> cases[] = {{100, 1920}, {1000, 19176}, {10000, 191736}, {52157, 1000000}};
    for (const auto& [words, bits] : cases) {
        EXPECT_EQ(SizedFor(words).optimal.hashCount, 13u);
        EXPECT_EQ(bloom_filter(SizedFor(words)).size(), bits);
    }
    // A count of zero words has no optimal size, so the computation reports failure.
    EXPECT_FALSE(bloom_parameters{.projectedCount = 0}.compute_optimal_parameters());
}

// Which innocent texts are refused follows from the salts and the hash. The list comes from a separate model of both.
TEST(BloomFilter, ErrsOnTheSameTextsAsEver) {
    bloom_filter filter(SizedFor(8));
    const std::string letters = "abcdefghijklmnopq";
    // Seventeen prefixes go into a filter sized for 8 words. The overfilling makes errors frequent
    // enough to compare: 30 of the 300 names are wrongly found.
    for (size_t length = 1; length <= letters.size(); ++length) filter.insert(letters.substr(0, length));
    EXPECT_TRUE(filter.contains(letters));

    std::vector<int> found;
    for (int number = 0; number < 300; ++number) {
        if (filter.contains("name" + std::to_string(number))) found.push_back(number);
    }
    EXPECT_EQ(found, (std::vector{5,   103, 113, 123, 137, 147, 153, 157, 173, 177, 183, 197, 203, 207, 210,
                                  223, 232, 233, 247, 252, 253, 257, 262, 263, 273, 277, 283, 287, 293, 297}));
}

}  // namespace
}  // namespace tavimor
