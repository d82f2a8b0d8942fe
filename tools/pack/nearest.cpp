/*
 * Finds the known name closest to a misspelt one by comparing lower-case copies byte by byte and
 * keeping the best match so far.
 */
#include "pack/nearest.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "base/text.h"

namespace tavimor::pack {
namespace {

// A shorter name is near only one edit away, as two would reach too many others.
constexpr size_t kShortestWithTwoEdits = 6;

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    CMethod::ConverToLowercase(lower);
    return lower;
}

}  // namespace

size_t EditDistance(std::string_view from, std::string_view to) {
    std::vector<size_t> row(to.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (size_t i = 1; i <= from.size(); ++i) {
        // One row stands for the whole table, so the value up and to the left is saved before it
        // is overwritten.
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= to.size(); ++j) {
            const size_t changed = diagonal + (from[i - 1] != to[j - 1]);
            diagonal = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, changed});
        }
    }
    return row.back();
}

std::optional<std::string> NearestName(std::string_view written, const std::vector<std::string>& names) {
    const std::string lower = LowerCase(written);
    // Starts one above the limit, so that the strict comparison below admits the limit and keeps
    // the earlier of equally near names: FontSzie, of 8 letters, starts at 3 and takes FontSize at
    // 2 edits.
    size_t fewest = (written.size() >= kShortestWithTwoEdits ? 2 : 1) + 1;
    std::optional<std::string> nearest;
    for (const std::string& name : names) {
        if (const size_t edits = EditDistance(lower, LowerCase(name)); edits < fewest) {
            fewest = edits;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace tavimor::pack
