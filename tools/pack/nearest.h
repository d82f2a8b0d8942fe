#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor::pack {

// The least number of letters to put in, leave out or change to make one text the other.
size_t EditDistance(std::string_view from, std::string_view to);

// The name that a slip of the keys away from `written` would be, as `FontSize` is from `FontSzie`: the first of
// `names` within an edit of a short name or two of a longer one, where case does not count. Nothing where none is that
// close, as a name of one's own is far from them all.
std::optional<std::string> NearestName(std::string_view written, const std::vector<std::string>& names);

}  // namespace tavimor::pack
