#include "pack/nearest.h"

#include <algorithm>
#include <cctype>

namespace tavimor::pack {
namespace {

// A short name is near only one edit away, as two would reach too many others.
constexpr size_t kShortestWithTwoEdits = 8;

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Edits, as above, of one text into the other, counting a swap of neighbours as one.
size_t Edits(std::string_view a, std::string_view b) {
    std::vector<std::vector<size_t>> d(a.size() + 1, std::vector<size_t>(b.size() + 1));
    for (size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t changed = Lower(a[i - 1]) == Lower(b[j - 1]) ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + changed});
            if (i > 1 && j > 1 && Lower(a[i - 1]) == Lower(b[j - 2]) && Lower(a[i - 2]) == Lower(b[j - 1]))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

}  // namespace

std::optional<std::string> NearestName(std::string_view written, const std::vector<std::string>& names) {
    const size_t allowed = written.size() >= kShortestWithTwoEdits ? 2 : 1;
    std::optional<std::string> nearest;
    size_t fewest = allowed + 1;
    for (const std::string& name : names) {
        if (const size_t edits = Edits(written, name); edits < fewest) {
            fewest = edits;
            nearest = name;
        }
    }
    return nearest;
}

}  // namespace tavimor::pack
