#pragma once

#include <string>
#include <string_view>

namespace tavimor {

// The text after the last slash or backslash. `folder`, when given and there is a separator,
// receives the text up to and including it.
std::string SplitFileName(std::string_view path, std::string* folder = nullptr);

// The same, cut at the last dot.
std::string StripFolderAndExtension(std::string_view path, std::string* folder = nullptr);

// Whether a relative path has no ".." among its parts, and no zero byte to hide one.
bool StaysInsideFolder(std::string_view path);

}  // namespace tavimor
