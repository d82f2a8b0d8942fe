#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor::pack {

// The name that a slip of the keys away from `written` would be, as `FontSize` is from `FontSzie`: the first of
// `names` within an edit or two, where case does not count, an edit being a letter put in, left out, changed or
// swapped with the next. Nothing where none is that close, as a name of one's own is far from them all.
std::optional<std::string> NearestName(std::string_view written, const std::vector<std::string>& names);

}  // namespace tavimor::pack
