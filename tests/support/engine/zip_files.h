#pragma once

#include <map>
#include <string>

namespace tavimor::test {

// Writes the entries uncompressed, and returns the path.
std::string WriteZip(const std::string& path, const std::map<std::string, std::string>& entries);

}  // namespace tavimor::test
